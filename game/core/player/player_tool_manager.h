#pragma once

// The tools in the player's hand and the owned set, which is the inventory's own tool list. On the player.

#include "game/core/engine_names.h"

namespace game {

class PlayerToolManager : public Component {
public:
    enum class PLAYER_TOOLS { EMPTY = 0, AXE = 1, PICKAXE = 2, FISHING_ROD = 3, TENNIS_RACKET = 4, NET = 5 };
    BOOST_DESCRIBE_NESTED_ENUM(PLAYER_TOOLS, EMPTY, AXE, PICKAXE, FISHING_ROD, TENNIS_RACKET, NET)

    static inline Ref<PlayerToolManager> itself;

    PLAYER_TOOLS currentToolUsed = PLAYER_TOOLS::EMPTY;
    Ref<Object> m_axe;
    Ref<Object> m_pickaxe;
    Ref<Object> m_tennisRacket;
    Ref<Object> m_net;
    // Its first child is the float hanging on it.
    Ref<Object> m_fishing_rod;
    Prefab m_shineParticle;
    Ref<Object> m_rightPalm;

    bool PlayerHasRightTool(PLAYER_TOOLS tool) const;
    // Hides the active tool and shows this one when owned; EMPTY only hides.
    void SelectTool(PLAYER_TOOLS tool);
    // Adds to the inventory, with the shine and the celebration when asked.
    void AddNewTool(PLAYER_TOOLS toolToAdd, bool withCelebrationAnimation);
    void DisableAllTools();
    Ref<Object> ReturnPalmTransform() const;
    Ref<Object> ReturnButterflyNet() const;
    PLAYER_TOOLS ReturnCurrentTool() const;

private:
    void OnStart() override;
    Ref<Object> ModelOf(PLAYER_TOOLS tool) const;

    std::vector<Ref<Object>> all_tools;
    Ref<Object> active_tool;
};

}  // namespace game
