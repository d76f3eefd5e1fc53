/*
 * Records changes to scene objects by persistent id and replays them when the scene is set up
 * again. Init reads the stored log, leaves out malformed parts, selects the current scene's record
 * and applies its entries. From then on AddEntry writes into that record until SaveData or Reset
 * unloads the log. The loaded log and its current scene index are the shared state, so recording
 * works only between Init and the unloading.
 */
#include "game/core/world_changes/map_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/static_reset.h"
#include "engine/core/templates.h"
#include "engine/platform/json_record.h"
#include "game/core/manager/game_manager.h"
#include "game/world/objects/interactable_object.h"
#include "game/world/objects/object_map_data.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

std::unique_ptr<MapData> MapData::instance;
std::vector<Ref<InteractableObject>> MapData::m_interactables;
const engine::StaticReset MapData::kReset([] {
    instance.reset();
    m_interactables.clear();
});

namespace {

using MapObject = MapData::MapObject;
using engine::Json;

bool IsVector3(const Json* json) {
    // Exactly three finite numbers are required because ToVec3 reads elements 0 to 2 without
    // checking.
    if (!json || !json->IsArray() || json->size() != 3) return false;
    return std::all_of(json->items().begin(), json->items().end(),
                       [](const Json& item) { return item.IsNumber() && std::isfinite(item.AsDouble()); });
}

template <class E>
bool IsEnumerator(const Json* json) {
    // Accepts only integers that name an enumerator: for MAP_OBJECT_STATE 2 passes and 3 does not,
    // so the switch in Init meets known states only.
    return json && json->IsInteger() && engine::EnumFromInt<E>(*json->AsInt64());
}

// A stored entry, or nothing when any member is missing or of the wrong shape: such an entry cannot be replayed.
std::optional<MapObject> ReadEntry(const Json& json) {
    const Json* index = json.Find("index");
    const Json* name = json.Find("name");
    // Each type test stands before the read that depends on it. An index too large for int, such
    // as 3000000000, rejects the entry instead of being cut down to some other object's id.
    if (!json.IsObject() || !index || !index->IsInteger() || !std::in_range<int>(*index->AsInt64()) || !name ||
        !name->IsString() || !IsVector3(json.Find("position")) || !IsVector3(json.Find("eulerAngles")) ||
        !IsEnumerator<MapObject::MAP_OBJECT_STATE>(json.Find("objectState")) ||
        !IsEnumerator<MapObject::MAP_OBJECT_TYPE>(json.Find("objectType"))) {
        return std::nullopt;
    }
    MapObject entry;
    engine::FromJson(json, entry);
    return entry;
}

// The stored log with its malformed parts left out, or nothing when there is no log at all.
std::optional<MapData> ReadLog(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    // Text that does not parse is treated like a missing log, and Init then starts an empty one.
    if (!json || !json->IsObject()) return std::nullopt;
    const Json* scenes = json->Find("affectedInstances");
    if (!scenes || !scenes->IsArray()) return std::nullopt;
    MapData log;
    for (const Json& scene : scenes->items()) {
        const Json* type = scene.Find("instanceType");
        const Json* entries = scene.Find("affectedObjects");
        if (!type || !type->IsInteger() || !std::in_range<int>(*type->AsInt64()) || !entries || !entries->IsArray()) {
            // Only this scene is dropped; the scenes around it are still read.
            continue;
        }
        // The reference stays good for this pass of the loop, as the next scene is appended only
        // after its entries are read.
        MapData::InstanceData& record =
            log.affectedInstances.emplace_back(static_cast<SceneList::SCENE_INDEX>(*type->AsInt64()));
        for (const Json& item : entries->items()) {
            // A bad entry is left out alone. A scene that loses all its entries still keeps its
            // record.
            if (std::optional<MapObject> entry = ReadEntry(item)) record.affectedObjects.push_back(std::move(*entry));
        }
    }
    return log;
}

// The caller must pass at least three values; ReadEntry and AddEntry both produce exactly three.
Vec3 ToVec3(const std::vector<float>& values) { return {values[0], values[1], values[2]}; }

std::vector<float> FromVec3(Vec3 value) { return {value.x, value.y, value.z}; }

// Only a template registered below the log's folder: the registry matches whole paths and never reads files, so a
// stored name cannot reach anything else.
Prefab FindTemplate(const MapObject& entry) {
    const bool pickable = entry.objectType == MapObject::MAP_OBJECT_TYPE::PICKABLE;
    // A pickable named Apple gives MapObjects/PickableObjects/Apple.
    const std::string path = (pickable ? MapData::PICKABLE_FOLDER : MapData::TEMPLATE_FOLDER) + entry.name;
    if (!path.starts_with(std::string(MapData::TEMPLATE_FOLDER) + "/")) return {};
    return engine::Templates::Load(path);
}

}  // namespace

void MapData::Init() {
    // Without a GameManager the scene is unknown, so nothing is loaded and AddEntry drops what it
    // is given.
    if (!GameManager::itself) return;
    const SceneList::SCENE_INDEX scene = GameManager::itself->scene_type;
    std::optional<MapData> stored;
    if (const std::optional<std::string> text = Kestrune::SavedData::FindJSON(SAVE_KEY)) stored = ReadLog(*text);

    if (!stored || stored->affectedInstances.empty()) {
        instance = std::make_unique<MapData>();
        // Called for its side effect: it appends the scene's record and sets m_currentInstance,
        // without which AddEntry would drop every change.
        ReturnCurrentInstanceObject(scene);
        return;
    }
    instance = std::make_unique<MapData>(std::move(*stored));
    InteractableObject::RefreshInteractableObjects();
    // Taken before the replay because AffectObjectFromScene searches this list. Objects that
    // AddObject creates are not put into it, and since AddEntry keeps one entry per id, no other
    // entry it wrote refers to them.
    m_interactables = InteractableObject::ReturnAllInteractables();
    // Replaying may create objects; walk a copy.
    const std::vector<MapObject> entries = ReturnCurrentInstanceObject(scene).affectedObjects;
    for (const MapObject& entry : entries) {
        switch (entry.objectState) {
            case MapObject::MAP_OBJECT_STATE::ADDED: AddObject(entry); break;
            case MapObject::MAP_OBJECT_STATE::REMOVED:
            case MapObject::MAP_OBJECT_STATE::EDIT: AffectObjectFromScene(entry, entry.objectState); break;
        }
    }
}

MapData::InstanceData& MapData::ReturnCurrentInstanceObject(SceneList::SCENE_INDEX scene) {
    // An append would need a log to go into, so calling this before Init, or after SaveData or
    // Reset, throws.
    if (!instance) throw std::logic_error("MapData::ReturnCurrentInstanceObject needs a loaded log: run MapData::Init");
    std::vector<InstanceData>& scenes = instance->affectedInstances;
    const auto found = std::find_if(scenes.begin(), scenes.end(),
                                    [scene](const InstanceData& data) { return data.instanceType == scene; });
    if (found != scenes.end()) {
        instance->m_currentInstance = static_cast<int>(found - scenes.begin());
    } else {
        scenes.emplace_back(scene);
        // Kept as an index because an append may move the vector's elements. With two scenes
        // logged, a third gets index 2. For the same reason the returned reference must not be
        // held across a call for another scene.
        instance->m_currentInstance = static_cast<int>(scenes.size()) - 1;
    }
    return scenes[instance->m_currentInstance];
}

void MapData::AffectObjectFromScene(const MapObject& entry, MapObject::MAP_OBJECT_STATE effect) {
    for (const Ref<InteractableObject>& interactable : m_interactables) {
        if (!interactable) continue;
        // Must come before m_objectData is read on the next line.
        interactable->SetMapObjectDataReference();
        // Ids decide the match, not names or positions. When no object has the id, the loop ends
        // and the scene stays as it is.
        if (interactable->m_objectData->ReturnPersistentID() != entry.index) continue;
        Object& target = interactable->object();
        if (effect == MapObject::MAP_OBJECT_STATE::EDIT) {
            target.SetPosition(ToVec3(entry.position));
            target.SetWorldEuler(ToVec3(entry.eulerAngles));
        } else if (effect == MapObject::MAP_OBJECT_STATE::REMOVED) {
            engine::Destroy(&target);
        }
        // One entry stands for one object, so the search stops at the first match.
        return;
    }
}

void MapData::AddObject(const MapObject& entry) {
    const Prefab prefab = FindTemplate(entry);
    // An entry without a registered template creates nothing but stays in the log, and SaveData
    // writes it back.
    if (!prefab) return;
    Object& created = engine::Instantiate(prefab);
    created.SetPosition(ToVec3(entry.position));
    created.SetWorldEuler(ToVec3(entry.eulerAngles));
    ObjectMapData& data = created.Add<ObjectMapData>();
    if (Ref<InteractableObject> interactable = created.Get<InteractableObject>()) interactable->m_objectData = &data;
    // The new object takes over the entry's id, so a later AddEntry for it updates that entry
    // instead of appending a second.
    data.SetCustomPersistentID(entry.index);
}

void MapData::AddEntry(InteractableObject& interactable, MapObject::MAP_OBJECT_STATE state,
                       MapObject::MAP_OBJECT_TYPE type) {
    // Between SaveData and the next scene's set-up there is no log to write into.
    if (!instance || instance->m_currentInstance < 0) return;
    const Object& target = interactable.object();
    // The pose is read at the time of the call, so a removal has to be recorded while the object
    // still exists.
    std::vector<float> position = FromVec3(target.Position());
    std::vector<float> rotation = FromVec3(target.WorldEuler());
    interactable.SetMapObjectDataReference();
    const int id = interactable.m_objectData->ReturnPersistentID();

    std::vector<MapObject>& entries = instance->affectedInstances[instance->m_currentInstance].affectedObjects;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const MapObject& entry) { return entry.index == id; });
    // Keeps one entry per id, with the latest pose and state: an object moved and then removed
    // leaves a single REMOVED entry. Name and type stay as first recorded.
    if (found != entries.end()) {
        found->position = std::move(position);
        found->eulerAngles = std::move(rotation);
        found->objectState = state;
        return;
    }
    // An object without a prefab instance is logged with an empty name. EDIT and REMOVED entries
    // are replayed by id and do not need one.
    const std::string name = interactable.m_prefabInstance ? interactable.m_prefabInstance->name : std::string();
    entries.emplace_back(id, name, std::move(position), std::move(rotation), state, type);
}

bool MapData::HasEntry(int id) {
    if (!instance || instance->m_currentInstance < 0) return false;
    const std::vector<MapObject>& entries = instance->affectedInstances[instance->m_currentInstance].affectedObjects;
    // Entries of every state count, removed objects included.
    return std::any_of(entries.begin(), entries.end(), [id](const MapObject& entry) { return entry.index == id; });
}

void MapData::SaveData() {
    // Without a loaded log, writing would replace the stored one with nothing.
    if (!instance) return;
    Kestrune::SavedData::SetJSON(SAVE_KEY, engine::ToJsonText(*instance));
    // Changes reported after this point are dropped until the next Init. The current scene index
    // is not among the described members, so it is not stored and Init has to select the scene
    // again.
    instance.reset();
    m_interactables.clear();
}

void MapData::Reset() {
    // Changes made since the log was loaded are lost, while the stored log stays as it was.
    instance.reset();
    m_interactables.clear();
}

// The pointer is good only until the next SaveData, Reset or Init, so fetch it anew instead of
// keeping it.
const MapData* MapData::Loaded() { return instance.get(); }

}  // namespace game
