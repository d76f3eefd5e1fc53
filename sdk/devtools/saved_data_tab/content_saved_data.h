#pragma once

// A snapshot panel of the Saved Data tab for one storage kind: it lists that kind's snapshots as rows sorted by name
// or date, shows one status line, saves a new snapshot under a typed name, resets the saved data and lists again on
// request. Rows exist only while the panel is shown. Owned by its object in the tab.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "sdk/devtools/snapshots/game_snapshot.h"

class ConfirmationDialogPopup;

namespace engine {
class Button;
class Dropdown;
class Text;
}  // namespace engine

namespace Kestrune::Utils::Debug::Console {

class CreateSnapshotPopup;
class LoginForm;
class SavedDataSnapshotEntry;

class ContentSavedData : public engine::Component {
public:
    enum class SortByParameter { Name = 0, Date = 1 };
    enum class SortByOrder { ASC = 0, DSC = 1 };

    SavedDataManager::SnapshotStorageType storage_type = SavedDataManager::SnapshotStorageType::Local;
    engine::Ref<engine::Object> row_template;  // a prototype carrying a SavedDataSnapshotEntry
    engine::Ref<ConfirmationDialogPopup> popup;
    engine::Ref<engine::Text> info_text;
    engine::Ref<engine::Object> snapshots_group;
    engine::Ref<CreateSnapshotPopup> create_snapshot_popup;
    engine::Ref<engine::Dropdown> sort_parameter_dropdown;
    engine::Ref<engine::Dropdown> sort_order_dropdown;
    engine::Ref<engine::Button> refresh_entries_button;
    engine::Ref<LoginForm> login_screen;  // online panels only

    std::vector<engine::Ref<SavedDataSnapshotEntry>> entries;

    engine::Ref<ConfirmationDialogPopup> GetPopup() const { return popup; }
    void OnSaveSnapshot(const std::string& _name);
    void OnSortByChanged() { Sort(); }
    void Sort();
    void OnResetClicked();
    void OnRefreshEntriesClicked();
    void SetInfoText(const std::string& _message, engine::Color _color);
    void ResetInfoText();
    void CreateSnapshotEntries();
    void DestroySnapshotEntries();
    void OnSnapshotDeleted(const SavedDataManager::GameSnapshot& _snapshot);
    void OnReceivedMessage(const SavedDataManager::Message& _message);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSnapshots(const std::vector<SavedDataManager::GameSnapshot>& _snapshots);
    bool IsOnline() const { return storage_type == SavedDataManager::SnapshotStorageType::Online; }

    int listings_ = 0;
};

}  // namespace Kestrune::Utils::Debug::Console
