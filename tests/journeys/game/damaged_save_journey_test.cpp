// A save damaged in one place at a time, as an old build, a full disk or a curious parent might leave it: an index
// out of range or a record that is not what it should be. The game must still open on a scene that can be played.

#include <optional>
#include <string>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"
#include "game/core/player/player_controller.h"
#include "game/core/selection/char_selectable.h"
#include "sdk/core/saved_data/saved_data.h"
#include "sdk/core/saved_data/saved_data_file.h"
#include "tests/journeys/support/journey.h"

namespace tests {
namespace {

using Kestrune::SavedData;

// Runs the game twice for each row of a damage table, once to produce a genuine save and once to
// open it with a single value spoiled. The first run stores the bad value through SavedData and
// reads back the text the store holds for it. After the quit, that text is put into the save file,
// so whatever the quit hooks saved under the key cannot hide the damage. The second run passes
// once it gets beyond the start screen and the fixture finds something that answers to input, be
// it a car, a present, a walking character or a button.
struct Damage {
    // GoogleTest accepts only letters, digits and underscores here, and each row needs a name of
    // its own.
    const char* name;  // for the test's name
    const char* key;
    // Kept as text even for numbers; the test decides how to store it. "99" goes in as a whole
    // number, while "town" parses as no number and goes in as a string.
    const char* value;
    // Checked before any number parsing. The "7" of CarsNotARecord would otherwise be stored as an
    // integer rather than as the JSON record.
    bool is_json;
    // Also written to LastSceneLoaded, except in rows that damage that very key, and passed to the
    // second launch. The test does not insist on arriving in exactly this scene.
    int scene;  // where the player goes next
};

// Each stored index and record in turn: a number past any list, a negative one, or text that is no record.
const Damage kDamages[] = {
    {"ResumeSceneOutOfRange", "LastSceneLoaded", "99", false, 13},
    {"ResumeSceneNegative", "LastSceneLoaded", "-4", false, 13},
    {"LastSceneOutOfRange", "last_scene", "77", false, 2},
    {"ZoomTooFar", "ZoomIndex", "40", false, 13},
    {"ZoomNegative", "ZoomIndex", "-3", false, 13},
    {"PositionNotARecord", "PlayerPosition", "[1,2", true, 13},
    {"PositionFarAway", "PlayerPosition", R"({"xPos":1e9,"yPos":0,"zPos":-1e9})", true, 13},
    {"WorldLogNotARecord", "MapData", R"({"affectedInstances":7})", true, 13},
    {"WorldLogBadEntries", "MapData",
     R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[{"index":"x","name":5}]},{"instanceType":999}]})",
     true, 13},
    {"InventoryNotARecord", "Inventory", "\"coins\"", true, 13},
    {"InventoryUnknownKinds", "Inventory",
     R"({"playerResources":[{"resourceType":99,"resourceCount":-5}],"playerTools":[42]})", true, 13},
    {"MissionOutOfRange", "CurrentMission", R"({"currentMissionIndex":500,"currentObjective":-2})", true, 13},
    {"MissionNotARecord", "CurrentMission", "{", true, 13},
    {"CollectionOutOfRange", "Collection",
     R"({"m_collectionObjects":[{"objectType":9,"name":"x","index":99,"weight":1},{"objectType":0,"name":"y","index":-1,"weight":-2}]})",
     true, 13},
    {"BuildingsNotARecord", "Buildings", "[]", true, 13},
    {"BuildingsUnknownTemplate", "Buildings",
     R"({"m_allBuildings":[{"sceneIndex":13,"nodesOccupied":[{"x":500,"y":-3}],"buildingPrefabName":"../../x","buildingPosition":{"x":0,"y":0,"z":0},"buildingId":1,"timeLeft":5}],"unlockedBuildings":[]})",
     true, 13},
    {"PetOutOfRange", "PetData", R"({"currentPetTypeSelected":77,"petsUnlocked":[77,-1]})", true, 13},
    {"PetNotARecord", "PetData", "pets", true, 3},
    {"DressUpNotARecord", "dress_up_data", "{\"x\":", true, 13},
    {"DressUpOutOfRange", "dress_up_data",
     R"({"hats_unlocked":[99,-1],"current_items":[{"skin_name":"NOBODY","current_hat":99,"current_glasses":-7,"current_top":1000,"current_pants":55,"current_shoes":-1}],"current_hat":40,"current_glasses":-2,"current_top":9,"current_pants":77,"current_shoes":-5})",
     true, 13},
    {"CarsOutOfRange", "CarCustomization",
     R"({"currentColor":99,"currentWheels":-8,"current_car_model":70,"cars_unlocked":[70],"cars_level_unlocked":[]})",
     true, 3},
    {"CarsNotARecord", "CarCustomization", "7", true, 3},
    {"CarFarAway", "CarXPos", "1e30", false, 13},
    {"PonyNotARecord", "PonyData", "[", true, 13},
    {"PonyFarAway", "PonyData", R"({"xPos":1e30,"zPos":-1e30})", true, 13},
    {"FurnitureNotARecord", "FurnitureData", "not json", true, 7},
    {"CharacterNameUnknown", "CharcaterName", "NOBODY", false, 13},
    {"RaceStepOutOfRange", "CurrentPlaceRace", "40", false, 4},
    {"RunnerStepNegative", "CurrentPlaceRunner", "-9", false, 22},
    {"TennisStepOutOfRange", "CurrentPlaceTennis", "40", false, 12},
    {"ZumZumStepOutOfRange", "CurrentPlaceZumzum", "99", false, 16},
    {"CharacterLockOutOfRange", "BLUE_char_unlocked", "7", false, 2},
    // Text where a number is kept.
    {"ResumeSceneNotANumber", "LastSceneLoaded", "town", false, 13},
    {"LastSceneNotANumber", "last_scene", "home", false, 2},
    {"ZoomNotANumber", "ZoomIndex", "far", false, 13},
    {"SoundSettingNotANumber", "SoundEnabled", "loud", false, 13},
    {"RaceStepNotANumber", "CurrentPlaceRace", "first", false, 4},
    {"CharacterLockNotANumber", "BLUE_char_unlocked", "yes", false, 2},
    {"PrivacyAgeNotANumber", "age_privacy", "six", false, 13},
    {"ConsoleStateNotANumber", "debug_console_enabled", "on", false, 13},
    {"PositionBeyondFloat", "PlayerPosition", R"({"xPos":1e300,"yPos":-1e300,"zPos":1e300})", true, 13},
    {"WorldLogEntriesOutOfRange", "MapData",
     R"({"affectedInstances":[{"instanceType":13,"affectedObjects":[{"index":3,"name":"Rock","position":[1],"eulerAngles":[0,0,0],"objectState":0,"objectType":0},{"index":4,"name":"Rock","position":[0,0,0],"eulerAngles":[0,0,0],"objectState":9,"objectType":-1}]}]})",
     true, 13},
    {"BuildingsNamelessAndOverdue", "Buildings",
     R"({"m_allBuildings":[{"nodesOccupied":[],"buildingPrefabName":"","buildingPosition":{"x":1e300,"y":0,"z":0},"buildingId":-1,"timeLeft":-50},{"nodesOccupied":[{"x":0,"y":0}],"buildingPrefabName":"","buildingPosition":{"x":0,"y":0,"z":0},"buildingId":-1,"timeLeft":99999999}],"unlockedBuildings":["nothing",""]})",
     true, 13},
    {"FurnitureUnknownPieces", "FurnitureData",
     R"({"selectedFurnitures":["../../x","",7],"unlockedFurnitures":[null,"nothing"]})", true, 7},
    {"DressUpOwnedOutOfRange", "dress_up_data",
     R"({"glasses_unlocked":[99,-1],"tops_unlocked":[1000],"pants_unlocked":[-5],"shoes_unlocked":[77],"current_items":[]})",
     true, 13},
    {"CarInfoOutOfRange", "CarCustomization",
     R"({"cars_info":[{"car_model":70,"current_color":99,"current_wheels":-8},{"car_model":0,"current_color":-1,"current_wheels":99}],"wheelsUnlocked":[99,-1],"colorsUnlocked":[99,-1],"cars_level_unlocked":[70,-2]})",
     true, 8},
    {"CarZFarAway", "CarZPos", "-1e30", false, 13},
    {"CarTurnedFarAround", "CarYRotation", "1e30", false, 13},
};

// WriteIntoTheFile needs a save on disk, so it belongs after a launch and a quit. Playable needs a
// running game and changes it: it holds and taps the screen, and returns at the first sign of
// life, with the passive button check last.
class DamagedSaveJourney : public Journey, public testing::WithParamInterface<Damage> {
protected:
    // The text the store keeps under the key, written into the save file over whatever is there.
    void WriteIntoTheFile(const std::string& key, const std::string& stored) {
        // The helper returns void because GoogleTest's ASSERT macros can only be used in functions
        // that do.
        const engine::Files::Path file = data_folder.path() / "saved_data.json";
        const std::optional<std::string> text = engine::Files::ReadText(file);
        ASSERT_TRUE(text) << "no save was written";
        const auto parsed = Kestrune::SavedDataFile::Parse(*text);
        // The parse result and its list of pairs can each be absent, and the loop below
        // dereferences both.
        ASSERT_TRUE(parsed && parsed->pairs);
        Kestrune::SavedPairs pairs;
        for (const auto& pair : *parsed->pairs) {
            // Every other pair is copied unchanged and the old value dropped, so the key ends up
            // in the file once, with the spoiled text. For ZoomTooFar, all pairs but ZoomIndex
            // survive, then ZoomIndex is appended with the stored 40.
            if (pair.k != key) pairs.emplace_back(pair.k, pair.v);
        }
        pairs.emplace_back(key, stored);
        const std::string spoiled = Kestrune::SavedDataFile::AddFiller(Kestrune::SavedDataFile::BuildText(pairs));
        ASSERT_TRUE(engine::Files::WriteText(file, spoiled));
    }
    // Something the player can do here: a character that walks when the ground is tapped, or a button to press.
    bool Playable() {
        // A race's car, driven by holding the screen.
        if (const Ref<Object> car = Scenes::FindByName("PlayerCar")) {
            // The hold is in the right half of the screen, at x 1024 and y 360 on a 1280 by 720
            // screen. A car that moves one unit or less does not fail the check; the other signs
            // of life are still tried.
            const Vec3 before = car->Position();
            Hold({Screen::Size().x * 0.8f, Screen::Size().y * 0.5f}, 3);
            if (Length(car->Position() - before) > 1) return true;
        }
        // The gift picker's presents, tapped in the world.
        for (const Ref<game::CharSelectable>& present : Scenes::FindAll<game::CharSelectable>()) {
            // One present on screen is enough; it is not tapped.
            if (IsOnScreen(present->object().name)) return true;
        }
        const Ref<game::PlayerController> player = Scenes::Find<game::PlayerController>();
        if (player) {
            // The position is taken before the tap, so the distance shows a real walk. On a 1280
            // by 720 screen the tap lands at 640, 504. If the character stays within 0.3 units,
            // perhaps because a widget took the tap, the buttons below still get their chance.
            const Vec3 before = player->object().Position();
            TapAt({Screen::Size().x * 0.5f, Screen::Size().y * 0.7f});
            Wait(1.5);
            if (Length(player->object().Position() - before) > 0.3f) return true;
        }
        for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
            if (!button->IsInteractable()) continue;
            const Ref<RectTransform> rect = button->object().Get<RectTransform>();
            if (!rect) continue;
            const Vec2 center = rect->ScreenRect().Center();
            // An interactable button may still lie under a panel. The hit test at its centre must
            // return the button or something inside it, such as its label, so a covered one does
            // not count.
            const Ref<Object> hit = UiEvents::HitTest(center);
            if (hit && hit->IsWithin(button->object())) return true;
        }
        // Reached only when nothing moved, no present was on screen and no button could be
        // reached.
        return false;
    }
};

TEST_P(DamagedSaveJourney, TheGameStillOpensOnAPlayableScene) {
    const Damage& damage = GetParam();
    Launch();
    // The bad value is stored only once the start screen is up.
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() == kStartScreen; }, 30));
    if (damage.is_json) {
        SavedData::SetJSON(damage.key, damage.value);
    } else if (const auto number = engine::ParseInt(damage.value)) {
        // Whole numbers are tried before real ones, since "99" would parse as a real number too
        // and be stored as a double.
        SavedData::SetInt(damage.key, *number);
    } else if (const auto real = engine::ParseDouble(damage.value)) {
        SavedData::SetDouble(damage.key, *real);
    } else {
        SavedData::SetString(damage.key, damage.value);
    }
    // Both sides are C strings, so one is turned into a std::string; a bare comparison would
    // compare addresses instead of text.
    if (std::string(damage.key) != "LastSceneLoaded") SavedData::SetInt("LastSceneLoaded", damage.scene);
    // Read back before quitting, while the store still holds the damage, and in the store's own
    // text form, which is what the file helper expects.
    const std::string stored = SavedData::GetString(damage.key);
    Quit();
    // The quit hooks save what the game holds, over the damage for some records (the world log): into the file it goes.
    WriteIntoTheFile(damage.key, stored);

    Launch({}, damage.scene);
    // Any scene past the start screen will do, so a game that falls back to another scene still
    // passes if that one is playable.
    ASSERT_TRUE(WaitUntil([] { return Scenes::ActiveIndex() > kStartScreen; }, 10));
    Wait(2);
    EXPECT_TRUE(Playable()) << "nothing to do in " << Scenes::ActiveName();
}

// Each row becomes a separate test, for example
// EachDamage/DamagedSaveJourney.TheGameStillOpensOnAPlayableScene/ZoomTooFar, so a new row in the
// table needs no other change.
INSTANTIATE_TEST_SUITE_P(EachDamage, DamagedSaveJourney, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tests
