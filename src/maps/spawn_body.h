#pragma once
// Makes the catalogue's template of a body kind under `parent` and returns the component the
// spawn expects on it. A template that does not build that component is a configuration error
// naming the catalogue's body list.

#include "maps/body_type.h"
#include "maps/map_manager.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/templates.h"

template <class T>
T* SpawnBodyComponent(BodyType bodyType, platform::GameObject* parent) {
  const std::string& name = MapManager::Instance().GetGameObjectBody(bodyType);
  platform::GameObject* object = platform::Instantiate(name, parent);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) {
    throw platform::ContentError(MapManager::Instance().file, "body",
                                 "template '" + name + "' for " + BodyTypeName(bodyType) +
                                     " does not build what it is spawned as");
  }
  return component;
}
