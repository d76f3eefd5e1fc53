#pragma once

// The log of what the player changed in the authored scenes: objects gone and objects moved, kept per scene under
// "MapData". Static services over one loaded log: Init loads it and replays the current scene at set-up, world
// objects record with AddEntry, and SaveData writes and unloads it when the scene is left and on quit.

#include <boost/describe.hpp>
#include <memory>

#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace engine {
class StaticReset;
}

namespace game {

class InteractableObject;

class MapData {
public:
    static constexpr const char* SAVE_KEY = "MapData";
    static constexpr const char* TEMPLATE_FOLDER = "MapObjects";
    static constexpr const char* PICKABLE_FOLDER = "MapObjects/PickableObjects/";

    // One changed object.
    struct MapObject {
        enum class MAP_OBJECT_STATE { ADDED = 0, REMOVED = 1, EDIT = 2 };
        BOOST_DESCRIBE_NESTED_ENUM(MAP_OBJECT_STATE, ADDED, REMOVED, EDIT)
        enum class MAP_OBJECT_TYPE { PICKABLE = 0, RESOURCE = 1 };
        BOOST_DESCRIBE_NESTED_ENUM(MAP_OBJECT_TYPE, PICKABLE, RESOURCE)

        MapObject() = default;
        MapObject(int _index, std::string _name, std::vector<float> _position, std::vector<float> _eulerAngles,
                  MAP_OBJECT_STATE _objectState, MAP_OBJECT_TYPE _objectType)
            : index(_index),
              name(std::move(_name)),
              position(std::move(_position)),
              eulerAngles(std::move(_eulerAngles)),
              objectState(_objectState),
              objectType(_objectType) {}

        // The object's persistent id.
        int index = 0;
        // Its template's name.
        std::string name;
        // World x, y, z.
        std::vector<float> position;
        // Degrees about x, y, z.
        std::vector<float> eulerAngles;
        MAP_OBJECT_STATE objectState = MAP_OBJECT_STATE::REMOVED;
        MAP_OBJECT_TYPE objectType = MAP_OBJECT_TYPE::PICKABLE;
    };

    // The changes of one scene.
    struct InstanceData {
        InstanceData() = default;
        explicit InstanceData(SceneList::SCENE_INDEX scene) : instanceType(scene) {}

        SceneList::SCENE_INDEX instanceType = SceneList::SCENE_INDEX::MAIN_MAP;
        std::vector<MapObject> affectedObjects;
    };

    // In the order scenes were first entered since the log began.
    std::vector<InstanceData> affectedInstances;

    // Loads the log and replays the current scene's entries onto it.
    static void Init();
    // The scene's record, appended empty when the log has none. Needs a loaded log.
    static InstanceData& ReturnCurrentInstanceObject(SceneList::SCENE_INDEX scene);
    // Moves (EDIT) or destroys (REMOVED) the scene's object with the entry's id.
    static void AffectObjectFromScene(const MapObject& entry, MapObject::MAP_OBJECT_STATE effect);
    // Creates the object of an ADDED entry from its registered template.
    static void AddObject(const MapObject& entry);
    // Records a change of the object in the current scene's record; dropped while no log is loaded.
    static void AddEntry(InteractableObject& interactable, MapObject::MAP_OBJECT_STATE state,
                         MapObject::MAP_OBJECT_TYPE type);
    // Whether the current scene's record holds an entry with the id; false while no log is loaded.
    static bool HasEntry(int id);
    // Writes the log to the store (not the file) and unloads it; without a loaded log the stored one stays.
    static void SaveData();
    // Unloads the log without writing.
    static void Reset();

    // The loaded log, or none.
    static const MapData* Loaded();

private:
    static std::unique_ptr<MapData> instance;
    static std::vector<Ref<InteractableObject>> m_interactables;
    static const engine::StaticReset kReset;

    // Index into affectedInstances of the scene being played.
    int m_currentInstance = -1;
};

BOOST_DESCRIBE_STRUCT(MapData::MapObject, (), (index, name, position, eulerAngles, objectState, objectType))
BOOST_DESCRIBE_STRUCT(MapData::InstanceData, (), (instanceType, affectedObjects))
BOOST_DESCRIBE_STRUCT(MapData, (), (affectedInstances))

}  // namespace game
