/*
 * Handles the clicks and the page arithmetic of a paged list, while a derived class supplies the
 * panel and fills the rows through ListPanel and ShowPage.
 */
#include "progression/PagedList.h"

#include <algorithm>
#include <string>

#include "platform/core/Fields.h"
#include "services/PublicText.h"
#include "services/Tool.h"

void PagedList::Load(Fields& fields) {
    RoleButton::Load(fields);
    fields.Read("num", num);
}

void PagedList::OnClick() {
    switch (type) {
        case kOpen: ListPanel().SetActive(true); return ShowPage(1);
        case kFirstPage: return ShowPage(1);
        case kPrevious:
        case kNext: {
            const auto [page, pages] = Tool::ShownPage(Object().RequireParent());
            return ShowPage(type == kPrevious ? std::max(page - 1, 1) : std::min(page + 1, pages));
        }
        default: return;
    }
}

void PagedList::ShowPager(const GameObject& panel, int page, int counted) const {
    // Rounds up: 11 rows make (11 + 4) / 5 = 3 pages, and no rows still make one.
    const int pages = std::max((counted + kPage - 1) / kPage, 1);
    const GameObject& pager = panel.Require("Page");
    PublicText::In(pager.Require("Num")).text = std::to_string(page) + "/" + std::to_string(pages);
    // Without this the two buttons would turn the pages of whichever tab they last held.
    for (const char* button : {"Left", "Right"}) pager.Require(button).Require<PagedList>().num = num;
}
