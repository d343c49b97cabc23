#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;
class World;

// The topmost object under a canvas point whose drawn picture or text catches the pointer: objects
// are tested in drawing order (a parent before its children, siblings in order), skipping inactive
// objects, subtrees whose group lets input pass, and what a clipping rectangle hides. Null when
// nothing is hit.
GameObject* HitTest(World& world, Vec2 canvas);

// Whether the groups above an object (its own included) allow its widgets to be used.
bool GroupsAllowInteraction(const GameObject& object);

// The four corners of an object's rectangle in canvas units (lower-left, lower-right, upper-right,
// upper-left) and whether a canvas point lies inside it.
void WorldCorners(const GameObject& object, Vec2 out[4]);
bool RectContains(const GameObject& object, Vec2 canvas);

}  // namespace engine
