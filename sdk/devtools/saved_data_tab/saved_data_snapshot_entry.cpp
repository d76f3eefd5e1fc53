#include "sdk/devtools/saved_data_tab/saved_data_snapshot_entry.h"

#include "engine/platform/dates.h"
#include "engine/ui/text.h"
#include "sdk/devtools/saved_data_tab/confirmation_dialog_popup.h"
#include "sdk/devtools/saved_data_tab/content_saved_data.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace Kestrune::Utils::Debug::Console {

using SavedDataManager::GameSnapshot;
using SavedDataManager::GameSnapshotController;

SavedDataSnapshotEntry& SavedDataSnapshotEntry::Init(ContentSavedData& _content, GameSnapshot _snapshot) {
    content = _content;
    snapshot = std::move(_snapshot);
    confirmation_popup = _content.GetPopup();
    UpdateUI();
    return *this;
}

void SavedDataSnapshotEntry::UpdateUI() {
    if (!label) return;
    label->SetText(snapshot ? GetFormattedLabel(*snapshot) : "Failed loading entry. Provided snapshot data is null.");
}

std::string SavedDataSnapshotEntry::GetFormattedLabel(const GameSnapshot& _snapshot) {
    std::string name = _snapshot.name;
    const auto separator = [](char c) { return c == '/' || c == '\\'; };
    while (!name.empty() && separator(name.front())) name.erase(name.begin());
    while (!name.empty() && separator(name.back())) name.pop_back();
    return engine::FormatLocal(_snapshot.creation_date, "yyyy-MM-dd HH:mm:ss") + " " + name;
}

void SavedDataSnapshotEntry::OnClickLoad() {
    if (snapshot) GameSnapshotController::Load(*snapshot);
}

void SavedDataSnapshotEntry::OnClickDelete() {
    if (!snapshot || !confirmation_popup) return;
    const GameSnapshot target = *snapshot;
    confirmation_popup->Present(
        "Delete '" + target.name + "' snapshot?", "Cancel", "Delete", {},
        engine::Callback<>(engine::kNoOwner, [target] { GameSnapshotController::RemoveSnapshot(target); }));
}

}  // namespace Kestrune::Utils::Debug::Console
