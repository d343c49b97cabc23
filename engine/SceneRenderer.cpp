#include "engine/SceneRenderer.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/DirtyTiles.h"
#include "engine/FontLibrary.h"
#include "engine/GameObject.h"
#include "engine/LabelSprites.h"
#include "engine/Material.h"
#include "engine/RectMask.h"
#include "engine/RichText.h"
#include "engine/SceneList.h"
#include "engine/Visuals.h"
#include "engine/World.h"

namespace engine {

namespace {
HorizontalAlign ToLayout(Label::HorizontalAlignment a) {
  return a == Label::HorizontalAlignment::Left ? HorizontalAlign::Left
         : a == Label::HorizontalAlignment::Right ? HorizontalAlign::Right
                                                  : HorizontalAlign::Center;
}
VerticalAlign ToLayout(Label::VerticalAlignment a) {
  return a == Label::VerticalAlignment::Top ? VerticalAlign::Top
         : a == Label::VerticalAlignment::Bottom ? VerticalAlign::Bottom
                                                 : VerticalAlign::Middle;
}
// How much bigger than its layout size a transform draws (its own and its parents' scales).
float ScaleOf(const Affine2& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

// The correction that draws `o` in its animator's pose: the offset moves it in its parent's space,
// the turn and scale act about its pivot, and everything below it follows.
Affine2 PoseCorrection(const GameObject& o, const Animator& animator, const Affine2& above) {
  const Affine2 parent = o.parent() ? o.parent()->transform().localToWorld() : Affine2{};
  const Affine2 local = o.transform().localMatrix();
  const Affine2 offset = Affine2::FromTRS(animator.positionOffset(), 0, {1, 1});
  const Affine2 turnAndScale = Affine2::FromTRS({0, 0}, animator.rotation(), animator.scale());
  const Affine2 posed = above * parent * offset * local * turnAndScale;
  return posed * o.transform().localToWorld().Inverse();
}
}  // namespace

SceneRenderer::SceneRenderer(RenderBackend& backend)
    : backend_(backend), pictures_(backend.renderer()), texts_(backend.renderer()) {
#ifdef __GLIBC__
  // Pictures come and go in buffers of megabytes. Past a first such buffer freed, the C library
  // would take the next ones from its heap and keep that memory when they are freed; mapped on
  // their own, they go back to the system as soon as they are let go.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

SceneRenderer::~SceneRenderer() {
  if (ScenePreparation::Current() == this) ScenePreparation::SetCurrent(nullptr);
}

void SceneRenderer::Draw(World& world) {
  ScenePreparation::SetCurrent(this);  // the renderer of the game's frames prepares its scenes
  pictures_.SetCanvasScale(backend_.fit().scale);
  pictures_.BeginFrame(SceneList::activeIndex());
  // Pictures the workers made while the loading screen was up become textures a few at a time.
  pictures_.AdoptPrepared(kAdoptBudgetMs);
  Renderer& r = backend_.renderer();
  r.SetRenderTarget(nullptr);
  const int w = backend_.outputWidth(), h = backend_.outputHeight();
  ListTree(world, backend_.fit(), w, h);
  texts_.EndFrame();
  pictures_.EndFrame(kPictureScreens * static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // Drawn in software, the output keeps the frame before: only where this one differs from it is
  // drawn again (the same pixels as drawing it all). And when what changes lies over a backdrop
  // that does not (a fade, a popup over its dim), the backdrop is copied from a snapshot of it
  // instead of drawn again.
  const bool keepsFrame = r.drawsIntoSoftwareOutput();
  const bool follows = keepsFrame && shownValid_ && shownWidth_ == w && shownHeight_ == h;
  const size_t common = follows ? DrawList::CommonPrefix(shown_, list_) : 0;
  std::vector<SDL_Rect> repaired;
  if (common < snapshotItems_) {
    // The backdrop it holds has changed: mended where it changed, or let go.
    if (follows) repaired = RepairSnapshot(common, w, h);
    if (repaired.empty()) snapshotItems_ = 0;
  }
  const size_t base = snapshotItems_;
  const size_t count = list_.items().size();
  // A backdrop worth a snapshot: most of the list, unchanged two frames running under what changes
  // (and more of it than the snapshot there is holds).
  const bool backdrop = keepsFrame && common >= count / 2 && common < count;
  const bool takeSnapshot = backdrop && common > base && common == lastCommon_;
  lastCommon_ = common;
  if (follows && !takeSnapshot) {
    DirtyTiles dirty(w, h);
    for (const SDL_Rect& change : DrawList::Changes(shown_, list_)) dirty.Mark(change);
    for (const SDL_Rect& rect : repaired) dirty.Mark(rect);  // drawn over by the mending
    if (dirty.share() < kRedrawAllShare) {
      for (const SDL_Rect& rect : dirty.Rects()) {
        r.SetClip(&rect);
        if (base > 0) {
          r.CopyToOutput(*snapshot_, rect);
        } else {
          r.FillQuad(Quad::Upright(static_cast<float>(rect.x), static_cast<float>(rect.y),
                                   static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h)),
                     kLetterbox);
        }
        DrawItems(&rect, base);
      }
      r.SetClip(nullptr);
      drewWhole_ = false;
      FinishFrame(w, h, keepsFrame);
      return;
    }
  }
  if (base > 0 && !takeSnapshot) {
    r.CopyToOutput(*snapshot_, output_);
    DrawItems(nullptr, base);
  } else if (backdrop) {
    // The front of the list stayed as it was while the rest changed: keep a picture of it.
    if (base > 0) {
      r.CopyToOutput(*snapshot_, output_);
      DrawItems(nullptr, base, common);
    } else {
      r.Clear(kLetterbox);
      DrawItems(nullptr, 0, common);
    }
    if (!snapshot_ || snapshot_->w != w || snapshot_->h != h) snapshot_ = r.NewOutputLikeSurface();
    snapshotItems_ = snapshot_ && r.CopyOutputTo(*snapshot_) ? common : 0;
    DrawItems(nullptr, common);
  } else {
    r.Clear(kLetterbox);
    DrawItems(nullptr);
  }
  drewWhole_ = true;
  FinishFrame(w, h, keepsFrame);
}

std::vector<SDL_Rect> SceneRenderer::RepairSnapshot(size_t common, int w, int h) {
  const size_t base = snapshotItems_;
  const auto& before = shown_.items();
  const auto& now = list_.items();
  if (now.size() < base || !snapshot_ || snapshot_->w != w || snapshot_->h != h) return {};
  // Outside the places of the items that differ, one by one, the backdrop's items draw the same.
  DirtyTiles changed(w, h);
  for (size_t i = common; i < base; ++i)
    if (!before[i].SameAs(now[i])) changed.Mark(before[i].bounds), changed.Mark(now[i].bounds);
  if (changed.share() > kRepairShare) return {};
  std::vector<SDL_Rect> rects = changed.Rects();
  Renderer& r = backend_.renderer();
  for (const SDL_Rect& rect : rects) {
    r.SetClip(&rect);
    r.FillQuad(Quad::Upright(static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.x + rect.w),
                             static_cast<float>(rect.y + rect.h)),
               kLetterbox);
    DrawItems(&rect, 0, base);
    r.CopyOutputTo(*snapshot_, rect);
  }
  r.SetClip(nullptr);
  return rects;
}

void SceneRenderer::FinishFrame(int w, int h, bool keepsFrame) {
  Renderer& r = backend_.renderer();
  // What the frame kept from the one before (the snapshot, the parts not redrawn) still shows.
  for (const DrawItem& item : list_.items())
    if (item.texture) r.KeepShown(*item.texture, item.uv, item.quad);
  shown_.Swap(list_);
  list_.Clear();
  shownValid_ = keepsFrame;
  if (!keepsFrame) snapshotItems_ = 0;
  shownWidth_ = w, shownHeight_ = h;
  r.EndFrame();
}

void SceneRenderer::DrawInto(World& world, Texture& target) {
  Renderer& r = backend_.renderer();
  ListTree(world, CanvasFit::For(target.width(), target.height()), target.width(), target.height());
  r.SetRenderTarget(&target);
  r.Clear(kLetterbox);
  DrawItems(nullptr);
  r.SetRenderTarget(nullptr);
  list_.Clear();
}

void SceneRenderer::ListTree(World& world, const CanvasFit& fit, int width, int height) {
  fit_ = fit;
  pose_ = {};
  output_ = {0, 0, width, height};
  list_.Clear();
  for (size_t i = 0; i < world.rootCount(); ++i) Visit(*world.root(i), {});
}

void SceneRenderer::DrawItems(const SDL_Rect* region, size_t from, size_t to) {
  Renderer& r = backend_.renderer();
  bool clipSet = region != nullptr;
  SDL_Rect clipNow = region ? *region : SDL_Rect{};
  const auto& items = list_.items();
  to = std::min(to, items.size());
  for (size_t i = from; i < to; ++i) {
    const DrawItem& item = items[i];
    SDL_Rect clip{};
    bool clipped = item.clipped;
    if (region) {
      if (!SDL_HasIntersection(&item.bounds, region)) continue;
      clip = *region;
      if (item.clipped && !SDL_IntersectRect(&item.clip, region, &clip)) continue;
      clipped = true;
    } else if (item.clipped) {
      clip = item.clip;
    }
    if (clipped != clipSet || (clipped && (clip.x != clipNow.x || clip.y != clipNow.y || clip.w != clipNow.w ||
                                           clip.h != clipNow.h))) {
      r.SetClip(clipped ? &clip : nullptr);
      clipSet = clipped, clipNow = clip;
    }
    if (item.texture)
      r.DrawTexture(*item.texture, item.uv, item.quad, item.color);
    else
      r.FillQuad(item.quad, item.color);
  }
  r.SetClip(nullptr);
}

void SceneRenderer::Fill(const Quad& quad, Color color) {
  if (color.a <= 0) return;
  list_.Add({nullptr, {}, quad, color, clip_.has_value(), clip_.value_or(SDL_Rect{})}, output_);
}

void SceneRenderer::Picture(std::shared_ptr<Texture> texture, const UvRect& uv, const Quad& quad, Color color) {
  if (!texture || color.a <= 0) return;
  list_.Add({std::move(texture), uv, quad, color, clip_.has_value(), clip_.value_or(SDL_Rect{})}, output_);
}

Affine2 SceneRenderer::DrawnWorld(const GameObject& o) const { return pose_ * o.transform().localToWorld(); }

Quad SceneRenderer::QuadOf(GameObject& o, Vec2 lo, Vec2 hi) const {
  Affine2 m = DrawnWorld(o);
  auto out = [&](Vec2 local) { return fit_.CanvasToOutput(m.Apply(local)); };
  return {{out({lo.x, hi.y}), out(hi), out({hi.x, lo.y}), out(lo)}};
}

void SceneRenderer::Visit(GameObject& o, DrawState state) {
  if (o.isDestroyed() || !o.activeSelf()) return;
  if (auto* group = o.GetComponent<Group>(); group && group->enabled())
    state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
  static const std::string kNoPicture;
  const std::string* animatedPicture = &kNoPicture;
  if (auto* animator = o.GetComponent<Animator>(); animator && animator->enabled()) {
    state.pose = PoseCorrection(o, *animator, state.pose);
    state.alpha *= animator->alpha();
    animatedPicture = &animator->picture();
  }
  if (state.alpha <= 0.001f) return;  // nothing below a hidden group shows
  pose_ = state.pose;
  clip_ = state.clipped ? std::optional<SDL_Rect>(state.clip) : std::nullopt;
  if (auto* m = o.GetComponent<Material>(); m && m->enabled() && m->shader == Material::kToggleSliderShader)
    DrawSwitch(o, m->GetFloat("_Value"), state.alpha);
  else
    DrawImage(o, state.alpha, *animatedPicture);
  DrawRawImage(o, state.alpha);
  DrawLabel(o, state.alpha);
  if (auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) {
    Quad q = QuadOf(o, o.transform().rectMin(), o.transform().rectMax());
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vec2& p : q.corner) {
      minX = std::min(minX, p.x), minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    SDL_Rect r{static_cast<int>(minX), static_cast<int>(minY), static_cast<int>(maxX - minX),
               static_cast<int>(maxY - minY)};
    if (state.clipped) SDL_IntersectRect(&state.clip, &r, &r);
    state.clip = r;
    state.clipped = true;
  }
  for (size_t i = 0; i < o.childCount(); ++i) Visit(*o.child(i), state);
}

namespace {

// Cuts a gauge's rectangle (and the part of its picture it shows) to its `fillAmount` from its start
// side; false when nothing of it shows.
bool CutToFill(const Image& image, Vec2& lo, Vec2& hi, UvRect& uv) {
  const float fill = image.fillAmount();
  if (image.fillMethod == Image::FillMethod::Horizontal) {
    hi.x = lo.x + (hi.x - lo.x) * fill;
    uv.u1 = fill;
  } else if (image.fillMethod == Image::FillMethod::Vertical) {
    hi.y = lo.y + (hi.y - lo.y) * fill;
    uv.v0 = 1 - fill;
  }
  return fill > 0 || image.fillMethod == Image::FillMethod::None;
}

}  // namespace

void SceneRenderer::DrawImage(GameObject& o, float alpha, const std::string& animatedPicture) {
  auto* image = o.GetComponent<Image>();
  if (!image || !image->isShown()) return;
  Color c = image->color * image->tint;
  c.a *= alpha;
  if (auto* button = o.GetComponent<Button>(); button && button->isPressed()) c = c * Color{0.85f, 0.85f, 0.85f, 1};
  if (c.a <= 0) return;
  const Transform& t = o.transform();
  Vec2 lo = t.rectMin(), hi = t.rectMax();
  // An animator switching pictures shows its frame in place of the image's own picture.
  const std::string& picture = animatedPicture.empty() ? image->picture : animatedPicture;
  if (picture.empty()) {
    // A plain gauge (a colour bar) shows its filled share as a pictured one does.
    UvRect unused;
    if (CutToFill(*image, lo, hi, unused)) Fill(QuadOf(o, lo, hi), c);
    return;
  }
  float scale = fit_.scale * ScaleOf(DrawnWorld(o));
  Vec2 size = hi - lo;
  if (image->preserveAspect) {
    Vec2 natural = PictureCache::NaturalSize(picture);
    if (natural.x > 0 && natural.y > 0) {
      float k = std::min(size.x / natural.x, size.y / natural.y);
      Vec2 fitted{natural.x * k, natural.y * k};
      lo = lo + (size - fitted) * 0.5f;
      hi = lo + fitted;
      size = fitted;
    }
  }
  // A nine-sliced picture is cut from one raster at its own proportions, so its corners keep their
  // shape however far the middle stretches.
  Vec2 natural = image->slice ? PictureCache::NaturalSize(picture) : Vec2{};
  const Vec2 raster = natural.x > 0 && natural.y > 0 ? natural : size;
  auto texture = pictures_.Get(picture, {raster.x * scale, raster.y * scale});
  if (!texture) return;
  if (image->slice) {
    // Nine-slice: the borders keep their size in canvas units, the middle stretches.
    if (natural.x <= 0) natural = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    const SliceBorders& b = *image->slice;
    float xs[4] = {lo.x, lo.x + b.left, hi.x - b.right, hi.x};
    float ys[4] = {lo.y, lo.y + b.bottom, hi.y - b.top, hi.y};
    float us[4] = {0, b.left / natural.x, 1 - b.right / natural.x, 1};
    float vs[4] = {1, 1 - b.bottom / natural.y, b.top / natural.y, 0};  // v grows downward
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
        Picture(texture, {us[col], vs[row + 1], us[col + 1], vs[row]},
                QuadOf(o, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}), c);
      }
    return;
  }
  UvRect uv;
  if (!CutToFill(*image, lo, hi, uv)) return;
  Picture(std::move(texture), uv, QuadOf(o, lo, hi), c);
}

void SceneRenderer::DrawRawImage(GameObject& o, float alpha) {
  auto* raw = o.GetComponent<RawImage>();
  if (!raw || !raw->isShown()) return;
  auto it = slots_.find(raw->textureSlot);
  if (it == slots_.end() || !it->second) return;
  Color c = raw->color;
  c.a *= alpha;
  Picture(it->second, {}, QuadOf(o, o.transform().rectMin(), o.transform().rectMax()), c);
}

void SceneRenderer::DrawSwitch(GameObject& o, float value, float alpha) {
  // The track blends from grey (off) to mint (on); the knob slides from the left end to the right.
  Vec2 lo = o.transform().rectMin(), hi = o.transform().rectMax();
  value = Clamp01(value);
  Color off{0.78f, 0.76f, 0.74f, alpha}, on{0x8F / 255.0f, 0xE3 / 255.0f, 0xC0 / 255.0f, alpha};
  Color track{Lerp(off.r, on.r, value), Lerp(off.g, on.g, value), Lerp(off.b, on.b, value), alpha};
  Fill(QuadOf(o, lo, hi), track);
  float h = hi.y - lo.y, pad = h * 0.1f, knob = h - 2 * pad;
  float x = Lerp(lo.x + pad, hi.x - pad - knob, value);
  Fill(QuadOf(o, {x, lo.y + pad}, {x + knob, hi.y - pad}), {1, 0.96f, 0.88f, alpha});
}

SceneRenderer::LaidOutText SceneRenderer::LayOutText(const std::string& text, bool richText, Color color,
                                                     float fontSize, bool bold, Vec2 box, HorizontalAlign hAlign,
                                                     VerticalAlign vAlign, float scale) {
  LaidOutText laid;
  laid.spans =
      richText ? ParseRichText(text, color, fontSize, bold) : std::vector<RichSpan>{{text, color, fontSize, bold}};
  laid.block = LayoutText(laid.spans, texts_.MeasureAt(scale), box.x, box.y, box.x > 0, hAlign, vAlign);
  return laid;
}

void SceneRenderer::PrepareTexts(const std::vector<ForeseenText>& texts) {
  for (const ForeseenText& foreseen : texts) {
    // Where a line's pieces lie does not change what they are: the alignment is any.
    const float scale = backend_.fit().scale * foreseen.scale;
    const auto [spans, block] =
        LayOutText(foreseen.text, foreseen.richText, {1, 1, 1, 1}, foreseen.fontSize, foreseen.bold, foreseen.box,
                   HorizontalAlign::Center, VerticalAlign::Middle, scale);
    for (const PlacedLine& line : block.lines)
      for (const PlacedPiece& piece : line.pieces)
        if (const RichSpan& span = spans[piece.span]; span.sprite < 0)
          texts_.Prepare(piece.text, TextCache::PixelSize(span.size, scale), span.bold);
  }
}

void SceneRenderer::DrawLabel(GameObject& o, float alpha) {
  auto* label = o.GetComponent<Label>();
  if (!label || !label->isShown() || label->text.empty()) return;
  const Transform& t = o.transform();
  Vec2 lo = t.rectMin(), hi = t.rectMax();
  float scale = fit_.scale * ScaleOf(DrawnWorld(o));
  const auto [spans, block] =
      LayOutText(label->text, label->richText, label->color, label->fontSize, label->bold, hi - lo,
                 ToLayout(label->horizontalAlignment), ToLayout(label->verticalAlignment), scale);
  auto* sprites = o.GetComponent<LabelSprites>();
  for (const PlacedLine& line : block.lines) {
    for (const PlacedPiece& piece : line.pieces) {
      const RichSpan& span = spans[piece.span];
      Color c = span.color;
      c.a *= alpha;
      if (c.a <= 0) continue;
      float left = lo.x + piece.x, top = hi.y - line.top;
      float lineH = line.height;
      if (span.sprite >= 0) {
        if (!sprites || span.sprite >= static_cast<int>(sprites->pictures.size())) continue;
        const std::string& path = sprites->pictures[static_cast<size_t>(span.sprite)];
        auto tex = pictures_.Get(path, {span.size * scale, span.size * scale});
        float bottom = top - (lineH + span.size) * 0.5f;
        Picture(std::move(tex), {}, QuadOf(o, {left, bottom}, {left + span.size, bottom + span.size}), {1, 1, 1, c.a});
        continue;
      }
      int px = TextCache::PixelSize(span.size, scale);
      auto tex = texts_.Get(piece.text, px, span.bold);
      if (!tex) continue;
      float w = tex->width() / scale, h = tex->height() / scale;
      Picture(std::move(tex), {}, QuadOf(o, {left, top - h}, {left + w, top}), c);
    }
  }
}

}  // namespace engine
