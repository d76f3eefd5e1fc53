#pragma once

// Playing the town's missions as a child reads them: the card says what to do, the arrow shows where, a tap on the
// thing walks there and does it, and the bubble's arrow is tapped through each talk.

#include <string>
#include <string_view>

#include "tests/journeys/support/town_start.h"

namespace tests {

class MissionJourney : public TownJourney {
protected:
    static Ref<Object> Player();
    // The mission card's lines.
    static std::string Objective();
    static std::string MissionName();

    static bool Talking();
    static bool BookOpen();
    // The bubble's line once it has been typed out.
    std::string Line();
    // Taps the bubble's continue arrow through the rest of the talk.
    void TalkToTheEnd();

    // Taps through a talk, declining what it asks, and closes the book where a new kind opened it: what a tap on the
    // way may start, when it meets an inhabitant or a butterfly.
    void DismissWhatPopsUp();

    static bool ArrowShown();
    // What the arrow points at or hovers over.
    static Ref<Object> ArrowTarget();

    // A tap on a thing in the world, `height` above its feet.
    void TapWorld(const Object& thing, float height);
    // In view and under no widget, where a finger can reach it.
    static bool InClearView(const Object& thing, float height = 0.5f);
    // Taps the ground a few steps at a time towards the thing until a finger can reach it. False when it never came
    // into reach.
    bool Approach(const Ref<Object>& thing, float height = 0.5f);
    // After a tap on the ground: until the player halts, or as long as a step of the walk takes.
    void WaitOutTheStep();
    // Walks by taps on the ground, over the nearest bridge when the place lies across the river, until it is within
    // reach. False when it is not.
    bool WalkTo(Vec3 to, float within);
    // Walks up to an inhabitant, taps them and talks to the end; `first` is the line the talk should open with.
    void TalkTo(const Ref<Object>& who, std::string_view first = {});
    // Waits for the mission-complete card and carries on with its button.
    void TakeTheReward();
    // Waits until the card asks for `objective`.
    void ExpectObjective(std::string_view objective, double seconds = 15);
};

}  // namespace tests
