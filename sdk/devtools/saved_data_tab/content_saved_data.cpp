/*
 * Runs the tab that lists saved-data snapshots and lets the user create, delete, sort and reset
 * them. Work goes to the static GameSnapshotController, and its events come back as info text or
 * as a reason to list again. A listing asks for the snapshots, replaces all rows with the answer
 * and sorts them. Online, listing waits for a session token or the login, and a new snapshot shows
 * once the upload is answered; offline both happen at once. Most event handlers are attached only
 * while the tab is enabled.
 */
#include "sdk/devtools/saved_data_tab/content_saved_data.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "sdk/devtools/saved_data_tab/create_snapshot_popup.h"
#include "sdk/devtools/saved_data_tab/login_form.h"
#include "sdk/devtools/saved_data_tab/saved_data_snapshot_entry.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace Kestrune::Utils::Debug::Console {

using engine::Ref;
using SavedDataManager::GameSnapshot;
using SavedDataManager::GameSnapshotController;
using SavedDataManager::Message;

namespace {

std::string Trimmed(const std::string& text) {
    // Space and the characters from tab to carriage return, which include line feed, count as
    // blank.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    auto begin = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at `begin`, so a text of blanks alone gives an empty string and
    // not a reversed range.
    auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), blank).base();
    return std::string(begin, end);
}

// Case first folded, then exact, as people read names.
bool NameBefore(const std::string& a, const std::string& b) {
    const std::string fa = engine::ToLower(a);
    const std::string fb = engine::ToLower(b);
    // "Alpha" and "alpha" fold to the same text, so the exact comparison decides and puts "Alpha"
    // first. Without it the two would count as equal and their order would be left open.
    return fa != fb ? fa < fb : a < b;
}

}  // namespace

void ContentSavedData::OnCreate() {
    entries.clear();
    if (sort_parameter_dropdown) {
        // The options must stand in the order of the enum's values, because Sort casts the chosen
        // index straight to SortByParameter.
        sort_parameter_dropdown->SetOptions({{"Name"}, {"Date"}});
        sort_parameter_dropdown->SetValue(static_cast<int>(SortByParameter::Date), false);
    }
    if (sort_order_dropdown) {
        sort_order_dropdown->SetOptions({{"ASC"}, {"DSC"}});
        sort_order_dropdown->SetValue(static_cast<int>(SortByOrder::DSC), false);
    }
    // What follows concerns login and server, so offline neither the login screen nor the failure
    // message is hooked up.
    if (!IsOnline()) return;
    if (login_screen) {
        login_screen->Show();
        // Added once for the component's life and not taken off in OnDisable, unlike the handlers
        // of OnEnable.
        login_screen->LoggedInEvent.Add(*this, &ContentSavedData::CreateSnapshotEntries);
    }
    GameSnapshotController::FailedCommunicatingWithServerEvent.Add(*this, [this] {
        SetInfoText("Failed communicating with server.", {1, 0, 0, 1});
    });
}

void ContentSavedData::OnEnable() {
    if (sort_parameter_dropdown) sort_parameter_dropdown->on_value_changed.Add(*this, &ContentSavedData::Sort);
    if (sort_order_dropdown) sort_order_dropdown->on_value_changed.Add(*this, &ContentSavedData::Sort);
    if (create_snapshot_popup) create_snapshot_popup->ConfirmedEvent.Add(*this, &ContentSavedData::OnSaveSnapshot);
    GameSnapshotController::MessageEvent.Add(*this, &ContentSavedData::OnReceivedMessage);
    GameSnapshotController::OnSnapshotDeletedEvent.Add(*this, &ContentSavedData::OnSnapshotDeleted);
    // Listed when the server has answered, not after a guessed while: a slow upload still shows, and a fast
    // one does not rebuild the rows under a later tap.
    if (IsOnline()) GameSnapshotController::OnUploadAnsweredEvent.Add(*this, &ContentSavedData::CreateSnapshotEntries);
    // Online without a token nothing is listed yet; LoggedInEvent does it after the login.
    if (!IsOnline() || GameSnapshotController::HasSessionToken()) CreateSnapshotEntries();
}

void ContentSavedData::OnDisable() {
    // The rows go with the tab's closing, and OnEnable lists afresh, so changes made in between
    // are picked up.
    DestroySnapshotEntries();
    if (sort_parameter_dropdown) sort_parameter_dropdown->on_value_changed.Remove(*this);
    if (sort_order_dropdown) sort_order_dropdown->on_value_changed.Remove(*this);
    if (create_snapshot_popup) create_snapshot_popup->ConfirmedEvent.Remove(*this);
    GameSnapshotController::MessageEvent.Remove(*this);
    GameSnapshotController::OnSnapshotDeletedEvent.Remove(*this);
    // Also run offline, where OnEnable did not add this handler.
    GameSnapshotController::OnUploadAnsweredEvent.Remove(*this);
}

void ContentSavedData::CreateSnapshotEntries() {
    // Only the newest listing is shown: an older answer that comes late would put back rows since changed.
    const int listing = ++listings_;
    GameSnapshotController::GetSnapshots(
        storage_type,
        GameSnapshotController::SnapshotsCallback(*this, [this, listing](const std::vector<GameSnapshot>& _snapshots) {
            // With listings 1 and 2 under way `listings_` is 2, so the answer to 1 is dropped
            // whether it comes before or after the answer to 2.
            if (listing == listings_) ShowSnapshots(_snapshots);
        }));
}

void ContentSavedData::ShowSnapshots(const std::vector<GameSnapshot>& _snapshots) {
    DestroySnapshotEntries();
    for (const GameSnapshot& snapshot : _snapshots) {
        engine::Object& row = engine::Instantiate(row_template, snapshots_group);
        // The row prototype must carry a SavedDataSnapshotEntry, as it is used here without a
        // check.
        entries.push_back(row.Get<SavedDataSnapshotEntry>()->Init(*this, snapshot));
    }
    Sort();
}

void ContentSavedData::DestroySnapshotEntries() {
    // Emptied before the rows are destroyed, so no entry is left that refers to a destroyed row.
    entries.clear();
    if (!snapshots_group) return;
    // At once, so that a listing in the same frame starts from an empty group.
    for (const Ref<engine::Object>& child : snapshots_group->Children()) engine::DestroyNow(child);
}

void ContentSavedData::Sort() {
    // Without dropdowns both choices fall back to index 1, Date and DSC, the same as the defaults
    // set in OnCreate.
    const auto parameter = static_cast<SortByParameter>(sort_parameter_dropdown ? sort_parameter_dropdown->Value() : 1);
    const bool ascending =
        (sort_order_dropdown ? sort_order_dropdown->Value() : 1) == static_cast<int>(SortByOrder::ASC);
    // Entries whose row is gone are dropped first, as the sort key and the loop at the end
    // dereference every entry.
    std::erase_if(entries, [](const Ref<SavedDataSnapshotEntry>& entry) { return !entry; });
    const auto key = [](const Ref<SavedDataSnapshotEntry>& entry) -> const GameSnapshot* {
        return entry->snapshot ? &*entry->snapshot : nullptr;
    };
    if (parameter == SortByParameter::Name) {
        std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
            // Descending order swaps the two sides instead of negating the result. Equal items
            // then still compare false both ways, which std::sort requires.
            const GameSnapshot* sa = key(ascending ? a : b);
            const GameSnapshot* sb = key(ascending ? b : a);
            // An entry without a snapshot counts as smaller than one with it, so it stands first
            // in ascending and last in descending order. Two without compare as equal.
            if (!sa || !sb) return !sa && sb;
            return NameBefore(sa->name, sb->name);
        });
    } else if (parameter == SortByParameter::Date) {
        std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
            const GameSnapshot* sa = key(ascending ? a : b);
            const GameSnapshot* sb = key(ascending ? b : a);
            if (!sa || !sb) return !sa && sb;
            // std::sort is not stable, so snapshots with the same date may come out in either
            // order.
            return sa->creation_date < sb->creation_date;
        });
    }
    // Sorting has changed only the vector; this carries its order over to the rows on screen.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->object().SetSiblingIndex(static_cast<int>(i));
}

void ContentSavedData::OnSaveSnapshot(const std::string& _name) {
    // Cleared before the call, so that a message raised by the controller during it is not wiped
    // out.
    ResetInfoText();
    GameSnapshotController::CreateSnapshot(Trimmed(_name), storage_type);
    // Online the list is left to OnUploadAnsweredEvent, since the snapshot may not have reached
    // the server yet.
    if (!IsOnline()) CreateSnapshotEntries();
}

void ContentSavedData::OnResetClicked() {
    ResetInfoText();
    GameSnapshotController::ResetSavedData();
}

void ContentSavedData::OnRefreshEntriesClicked() {
    ResetInfoText();
    CreateSnapshotEntries();
}

void ContentSavedData::SetInfoText(const std::string& _message, engine::Color _color) {
    if (!info_text) return;
    info_text->SetColor(_color);
    info_text->SetText(_message);
}

void ContentSavedData::ResetInfoText() {
    if (info_text) info_text->SetText("");
}

void ContentSavedData::OnSnapshotDeleted(const GameSnapshot& _snapshot) {
    // The controller's event covers all storage types, and a deletion in another one does not
    // change this list.
    if (_snapshot.storage_type != storage_type) return;
    SetInfoText("Deleted '" + _snapshot.name + "' snapshot", {0, 1, 0, 1});
    // The list is fetched again instead of taking out one row, so it shows what the storage now
    // holds.
    CreateSnapshotEntries();
}

void ContentSavedData::OnReceivedMessage(const Message& _message) {
    // The message brings its own colour, so this one method serves successes and failures alike.
    SetInfoText(_message.text, _message.GetTextColor());
}

}  // namespace Kestrune::Utils::Debug::Console
