/*
 * Looks pages up by name below the manager's node and starts a coroutine that opens or closes the
 * one found. The static calls return without handing back the coroutine's task, so a caller learns
 * of the end through its action or by asking IsOpen. An unknown name travels as a null page and
 * stops at the first check of OpenPage or ClosePage. openPagesList is changed before the wait for
 * the panels, and modal pages use it to find whose touches to switch off and on.
 */
#include "ui/windows/pages/ZB_WindowManager.h"

namespace zelto {
namespace {

// A single string is spread over the page's panels: "in" for panels A and B becomes {A, in}, {B,
// in}. A ready list is passed on as it is.
ZB_WindowPage::Triggers TriggersFor(const ZB_WindowPage& page, const ZB_WindowManager::Trigger& trigger) {
    const auto* forAll = std::get_if<std::string>(&trigger);
    return forAll ? page.ForEveryPanel(*forAll) : std::get<ZB_WindowPage::Triggers>(trigger);
}

}  // namespace

void ZB_WindowManager::Open(const std::string& name, const Trigger& trigger, Action onAfterOpen) {
    I().OpenPage(I().GetPage(name), trigger, std::move(onAfterOpen), {});
}

void ZB_WindowManager::OpenModal(const std::string& name, const Trigger& trigger, Action onAfterOpen) {
    I().OpenPage(I().GetPage(name), trigger, std::move(onAfterOpen), {.modal = true});
}

void ZB_WindowManager::Close(const std::string& name, const Trigger& trigger, Action onBeforeClose) {
    I().ClosePage(I().GetPage(name), trigger, std::move(onBeforeClose), {});
}

void ZB_WindowManager::ForceOpen(const std::string& name, const Trigger& trigger, Action onAfterOpen) {
    I().OpenPage(I().GetPage(name), trigger, std::move(onAfterOpen), {.forced = true});
}

void ZB_WindowManager::ForceOpenModal(const std::string& name, const Trigger& trigger, Action onAfterOpen) {
    I().OpenPage(I().GetPage(name), trigger, std::move(onAfterOpen), {.forced = true, .modal = true});
}

void ZB_WindowManager::ForceClose(const std::string& name, const Trigger& trigger, Action onBeforeClose) {
    I().ClosePage(I().GetPage(name), trigger, std::move(onBeforeClose), {.forced = true});
}

bool ZB_WindowManager::IsOpen(const std::string& name) {
    const ZB_WindowPage* page = I().GetPage(name);
    return page && page->IsOpen();
}

std::vector<ZB_WindowPage*> ZB_WindowManager::Pages() const {
    // Gathered anew at each call and with inactive nodes included, so a page is found even while
    // its node is switched off.
    return GetNode().GetComponentsInChildren<ZB_WindowPage>(Search::IncludeInactive);
}

ZB_WindowPage* ZB_WindowManager::GetPage(const std::string& name) const {
    const std::vector<ZB_WindowPage*> pages = Pages();
    // When two pages share a name, the first one found wins; CheckValidName is there to tell of
    // it.
    const auto found = std::ranges::find(pages, name, &ZB_WindowPage::name);
    return found == pages.end() ? nullptr : *found;
}

bool ZB_WindowManager::CheckValidName(const std::string& name) const {
    // A count of 0 or 1 passes and 2 fails, so a name that no page has yet is valid too.
    return !name.empty() && std::ranges::count(Pages(), name, &ZB_WindowPage::name) < 2;
}

void ZB_WindowManager::SetInteractiveOpenedPages(bool interactive) const {
    for (const ZB_OpenWindowInfo& open : openPagesList) {
        // A record can outlast its page, whose reference is then empty.
        if (!open.page) continue;
        for (ZB_Window* panel : open.page->Panels()) panel->SetInteractive(interactive);
    }
}

// The arguments are taken by value because the coroutine can outlive the call that started it, and
// with it the caller's strings.
Task<> ZB_WindowManager::OpenPage(Ref<ZB_WindowPage> page, Trigger trigger, Action action, Manner manner) {
    if (!page || page->IsOpen()) co_return;
    // Comes before the page is added, so that a newly opened page is not among those switched off.
    // A panel it shares with an earlier page is switched on again by the page's own Open.
    if (manner.modal) SetInteractiveOpenedPages(false);
    // IsOpen turns true only after the panels have shown, so a second call during the animation
    // gets this far. The count keeps the page to one record, with the modal flag of the first
    // call.
    if (std::ranges::count(openPagesList, page, &ZB_OpenWindowInfo::page) == 0)
        openPagesList.push_back({page, manner.modal});
    co_await page->Open(TriggersFor(*page, trigger), manner.forced);
    if (action) action();
}

Task<> ZB_WindowManager::ClosePage(Ref<ZB_WindowPage> page, Trigger trigger, Action action, Manner manner) {
    if (!page || !page->IsOpen()) co_return;
    const auto record = std::ranges::find(openPagesList, page, &ZB_OpenWindowInfo::page);
    if (record != openPagesList.end()) {
        // isModal has to be read before the erase, which invalidates the iterator. The closing
        // page is still listed here, so its panels are switched on as well, and Close then
        // switches off those that it hides.
        if (record->isModal) SetInteractiveOpenedPages(true);
        openPagesList.erase(record);
    }
    co_await page->Close(TriggersFor(*page, trigger), manner.forced);
    if (action) action();
}

}  // namespace zelto
