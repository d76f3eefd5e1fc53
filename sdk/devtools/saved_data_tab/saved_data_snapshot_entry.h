#pragma once

// One row of the Saved Data tab: a snapshot's date and name with Load and Delete. Owned by its object under the
// panel's list; it keeps a Ref to its panel.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "sdk/devtools/snapshots/game_snapshot.h"

class ConfirmationDialogPopup;

namespace engine {
class Text;
}

namespace Kestrune::Utils::Debug::Console {

class ContentSavedData;

class SavedDataSnapshotEntry : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<ContentSavedData> content;
    std::optional<SavedDataManager::GameSnapshot> snapshot;
    engine::Ref<ConfirmationDialogPopup> confirmation_popup;

    SavedDataSnapshotEntry& Init(ContentSavedData& _content, SavedDataManager::GameSnapshot _snapshot);
    const std::optional<SavedDataManager::GameSnapshot>& GetSnapshot() const { return snapshot; }
    void OnClickLoad();
    void OnClickDelete();
    void UpdateUI();
    // "yyyy-MM-dd HH:mm:ss" and the name without leading or trailing separators.
    static std::string GetFormattedLabel(const SavedDataManager::GameSnapshot& _snapshot);
};

}  // namespace Kestrune::Utils::Debug::Console
