#pragma once

#include "services/RoleButton.h"

class GameObject;

// Buttons of a list shown five rows a page, on two tabs: one opens the list, the tabs show their
// first page, and the pager's two buttons turn the pages of the tab on show.
class PagedList : public RoleButton {
public:
    enum Role { kOpen = 1, kFirstPage = 2, kPrevious = 3, kNext = 4 };
    static constexpr int kPage = 5;

    void Load(Fields& fields) override;
    void OnClick() override;

    // The tab.
    int num = 1;

protected:
    virtual GameObject& ListPanel() const = 0;
    virtual void ShowPage(int page) const = 0;

    // Whether the `counted`th row of the tab falls on `page`.
    static bool OnPage(int counted, int page) { return counted > kPage * (page - 1) && counted <= kPage * page; }
    // Writes the page and the number of pages that `counted` rows fill below the panel's "Page", and
    // hands the tab on to its buttons.
    void ShowPager(const GameObject& panel, int page, int counted) const;
};
