/*
 * Copies the toggle's state to the picture on each update, and does nothing while either reference
 * is empty.
 */
#include "ui/ImageLabelToggle.h"

#include "engine/GameObject.h"

#include "engine/Toggle.h"
#include "engine/Visuals.h"

void ImageLabelToggle::Update() {
  engine::Toggle* t = toggle.get();
  engine::Image* label = onLabel.get();
  if (t && label) label->SetEnabled(t->isOn());
}

