#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ScenePreparation.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class CollectionViewer;

using ForeseenPictures = std::vector<engine::ScenePreparation::ForeseenPicture>;

// The picture an image shows when it shows `picture`, at the size it is drawn at once its popup has
// opened (its own rectangle, the picture fitted into it when it keeps its aspect; a nine-sliced
// picture at its own size).
engine::ScenePreparation::ForeseenPicture ForeseenPicture(const engine::Image& image, const std::string& picture);

// The text a label shows when it shows `text`, at the size it is drawn at once its popup has opened.
engine::ScenePreparation::ForeseenText ForeseenText(const engine::Label& label, std::string text);

// Has the pictures made on the picture workers, each at each of the scales, a few pictures a frame:
// the workers keep up, and the frames' own pictures never queue behind a long list. Asked at fixed
// frames, whatever the workers' speed, so every run draws the same frames.
engine::Routine PrepareAFewEachFrame(ForeseenPictures pictures, std::vector<engine::Vec2> scales);
inline constexpr size_t kPicturesPerFrame = 2;  // about what the workers make in a frame

// Has the Nubling tab's pictures made while the collection book is closed, from the scene's start,
// so that neither the frame that opens the book nor those that scroll it make them one after another
// themselves: every picture any slot may show, whether its Nubling is collected or not (what a slot
// shows is still decided as the book opens), at each size the book's opening animation draws it at.
// The texts the book shows as it opens are made at each of those sizes too, from the scene's start
// and again each time the book closes (its rooms' counts may have changed while it was open, and
// texts drawn then are let go a few seconds later).
class CollectionForesight : public engine::ClonableComponent<CollectionForesight> {
 public:
  engine::Ref<CollectionViewer> viewer;

  void PrepareTexts();

 protected:
  void Start() override;

 private:
  // The panel's scale on each frame of the book's opening.
  std::vector<engine::Vec2> OpeningScales() const;
};

inline constexpr size_t kTextsPerFrame = 4;  // a text and its sizes take a fraction of a millisecond
