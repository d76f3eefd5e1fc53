#include "sdk/devtools/saved_data_tab/content_saved_data.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "sdk/devtools/saved_data_tab/confirmation_dialog_popup.h"
#include "sdk/devtools/saved_data_tab/create_snapshot_popup.h"
#include "sdk/devtools/saved_data_tab/saved_data_snapshot_entry.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"
#include "tests/sdk/devtools/devtools_fixture.h"

namespace tests {
namespace {

using console::ContentSavedData;
using console::CreateSnapshotPopup;
using console::SavedDataSnapshotEntry;
using Kestrune::SavedDataManager::GameSnapshotController;

class SavedDataTabTest : public DevToolsTest {
protected:
    SavedDataTabTest() {
        Unlock();
        Tap(*Dc().object().FindDescendant("ShowHideButtons"));
        Tabs().ShowCustomTab(TabNamed("Saved Data"));
        RunFrames();
        panel = TabNamed("Saved Data")->FindDescendant("Panel-Local")->Get<ContentSavedData>();
    }
    void Save(const std::string& name) {
        Tap(*panel->object().FindDescendant("NewSnapshot"));
        Tap(panel->create_snapshot_popup->input_field->object());
        InputFeed::Type(name);
        RunFrames();
        Tap(panel->create_snapshot_popup->confirm_button->object());
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const Ref<Object>& row : panel->snapshots_group->Children()) {
            labels.push_back(row->Get<SavedDataSnapshotEntry>()->snapshot->name);
        }
        return labels;
    }
    Ref<ContentSavedData> panel;
};

TEST_F(SavedDataTabTest, ANamedSnapshotIsSavedTrimmedAndListedNewestFirst) {
    Save("  one  ");
    RunSeconds(1.1);  // folder times have whole-second precision on some file systems
    Save("two");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"two", "one"}));
    EXPECT_FALSE(panel->create_snapshot_popup->object().IsActive());
    panel->sort_order_dropdown->SetValue(static_cast<int>(ContentSavedData::SortByOrder::ASC));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(SavedDataTabTest, NamesThatCannotBeFilesKeepConfirmShut) {
    for (const auto& [name, valid] : std::vector<std::pair<std::string, bool>>{{"", false},
                                                                               {"   ", false},
                                                                               {"a/b", false},
                                                                               {"a\\b", false},
                                                                               {std::string("a\0b", 3), false},
                                                                               {"fine name", true}}) {
        EXPECT_EQ(CreateSnapshotPopup::ValidateInput(name), valid) << name;
    }
    Tap(*panel->object().FindDescendant("NewSnapshot"));
    EXPECT_FALSE(panel->create_snapshot_popup->confirm_button->IsInteractable());
    Tap(panel->create_snapshot_popup->input_field->object());
    InputFeed::Type("bad/name");
    RunFrames();
    EXPECT_FALSE(panel->create_snapshot_popup->confirm_button->IsInteractable());
}

TEST_F(SavedDataTabTest, DeletingAsksFirstAndLoadingDoesNot) {
    Kestrune::SavedData::SetString("progress", "early");
    Save("keep");
    Kestrune::SavedData::SetString("progress", "late");
    Ref<Object> row = panel->snapshots_group->Child(0);
    Tap(*row->Find("Delete"));
    Ref<ConfirmationDialogPopup> dialog = panel->popup;
    ASSERT_TRUE(dialog->object().IsActive());
    EXPECT_EQ(dialog->label->GetText(), "Delete 'keep' snapshot?");
    Tap(*dialog->object().FindDescendant("CancelDelete"));
    EXPECT_EQ(Labels(), std::vector<std::string>{"keep"});

    Tap(*row->Find("Load"));
    EXPECT_EQ(Kestrune::SavedData::GetString("progress"), "early");
    EXPECT_EQ(panel->info_text->GetText(), "Loaded 'keep'");

    Tap(*panel->snapshots_group->Child(0).Find("Delete"));
    Tap(*dialog->object().FindDescendant("ConfirmDelete"));
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(panel->info_text->GetText(), "Deleted 'keep' snapshot");
}

}  // namespace
}  // namespace tests
