#pragma once

// A building: planned on the grid, constructed over a timer, then built with its inhabitant, doorway and side
// object. On each building template and on each copy placed in a scene.

#include "engine/core/routine.h"
#include "game/core/engine_names.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/scene_list.h"
#include "game/world/characters/character.h"
#include "game/world/resources/resource.h"

namespace game {

class BuildingTimer;
class OcuppiedZone;

class Building : public Component {
public:
    enum class BUILDING_STATE { PLANNING = 0, CONSTRUCTION = 1, BUILT = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(BUILDING_STATE, PLANNING, CONSTRUCTION, BUILT)

    // Footprint in nodes: x along world x, y along world z.
    Vec2Int buildingSize{1, 1};
    std::vector<Resource> m_resourceNeeded;
    // Joined to by path tiles; empty after loading.
    Ref<Building> m_connectedWith;
    // Where the owner stands; a walking destination too.
    Ref<Object> m_characterPlaceholder;
    // The template a copy was made from: the target of building events and objectives; its name is saved.
    Ref<Building> m_itselfBuildable;
    SceneList::SCENE_INDEX sceneTransition = SceneList::SCENE_INDEX::MAIN_MAP;
    Character::NPC_TYPE m_houseOwner = Character::NPC_TYPE::CASUAL;
    // Its animator has the trigger "Destroy".
    Prefab m_constructionSite;
    Ref<Object> m_ArrowPlaceholder;
    Ref<Object> m_buildingPlaceholder;
    int buildTime = 0;  // seconds
    Prefab m_builtParticle;
    // From the building's position to the node where its path starts.
    Vec2Int pathConnectionNode;
    // Trigger "PopIn".
    Ref<engine::Animator> m_animator;
    Prefab m_buildingTimer;
    Prefab object_to_add;
    Ref<Object> entrance_object;
    Ref<Object> m_buildingShadow;
    Ref<Object> m_showWhenBuilt;
    Ref<OcuppiedZone> m_ocuppiedZone;
    Ref<Object> m_groundPath;
    Ref<Object> m_colliders;
    std::vector<Ref<WorldGrid::Node>> m_nodesOccupied;
    Ref<Object> house_character;

    int buildingId() const;
    int buildTimeLeft() const;
    BUILDING_STATE buildingState() const;

    // Moves to the node under the point and tests the footprint.
    bool CheckIfAvailable(Vec3 position);
    // At (x - 0.5, 0, z - 0.5) of a node position.
    void SetPosition(Vec3 position);
    void ConstructAnimation();
    void StartConstructing(bool isLoadFromData);
    void Build();
    void LoadFromData(std::vector<Vec2Int> occupiedNodes, int timeLeft, int id);
    void AssignCharacter();
    void SetRenderersActive(bool state, bool setAsTransparent);
    void SetEntranceActive(bool state);
    void AddSideObject();
    void FindPlaceForCharacters();
    // Loose carryable things on the footprint are set down beside it, as the inhabitants are.
    void MovePickablesOff();
    Vec3 FindPositionForTarget(Ref<Object> target, bool makeOccupied);
    void FindPlaceForCar();
    void AddTimer();
    // The node nearest to the position plus pathConnectionNode.
    Ref<WorldGrid::Node> ReturnPathStartNode() const;
    Ref<Object> ReturnHouseCharacter() const;
    Ref<Object> ReturnGroundPath() const;

    // Moves the building and the timer's registration along; the timer calls it as each second ends.
    void SetBuildTimeLeft(int seconds) { buildTimeLeft_ = seconds; }

private:
    void OnStart() override;
    engine::Routine BuildTransition();
    // The copy of m_constructionSite while one stands.
    Ref<Object> constructionSite_;
    bool renderersFound_ = false;
    int buildingId_ = 0;
    int buildTimeLeft_ = 0;
    BUILDING_STATE buildingState_ = BUILDING_STATE::PLANNING;
    std::vector<Ref<engine::MeshRenderer>> m_renderers;
    std::vector<Ref<engine::ParticleSystem>> m_particles;
};

}  // namespace game
