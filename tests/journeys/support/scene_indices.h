#pragma once

// The build indices of the scenes the journeys pass through, as the game registers them.

namespace tests {

inline constexpr int kStartScreen = 1;
inline constexpr int kCharacterSelection = 2;
inline constexpr int kCarSelection = 3;
inline constexpr int kRace = 4;
inline constexpr int kPodium = 5;
inline constexpr int kBakery = 6;
inline constexpr int kHome = 7;
inline constexpr int kGarage = 8;
inline constexpr int kFuelStation = 9;
inline constexpr int kGuestHouse = 10;
inline constexpr int kFishingHut = 11;
inline constexpr int kTennis = 12;
inline constexpr int kMainMap = 13;
inline constexpr int kBathHouse = 14;
inline constexpr int kMall = 15;
inline constexpr int kGiftGame = 16;
inline constexpr int kPetSelection = 18;
inline constexpr int kJetSkiRide = 19;
inline constexpr int kCheckpointRace = 20;
inline constexpr int kTutorial = 21;
inline constexpr int kRunner = 22;

}  // namespace tests
