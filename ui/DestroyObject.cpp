/*
 * Registers a method name that, when called, destroys the component's own object.
 */
#include "ui/DestroyObject.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void DestroyObject::Awake() { RegisterMethod("Destroy", [this] { Destroy(); }); }

void DestroyObject::Destroy() { world().Destroy(gameObject()); }
