/*
 * Finds the overlapping areas and turns the difference from the previous Update into enter and
 * exit events. Areas are sorted by serial, so a pair has one form and touching_ comes out sorted,
 * which set_difference needs. DropInactive removes pairs as it sends their exits, so the next
 * Update doesn't repeat them.
 */
#include "platform/physics/Contacts.h"

#include <algorithm>
#include <iterator>

#include "platform/core/GameObject.h"

void Contacts::Update(const std::vector<Trigger2D*>& triggers) {
    areas_.clear();
    for (const Trigger2D* trigger : triggers) {
        GameObject& object = trigger->Object();
        areas_.push_back({{trigger->Serial(), object.Activation(), &object}, trigger->WorldBox()});
    }
    std::ranges::sort(areas_, {}, [](const Area& area) { return area.side.serial; });

    // A battle has a few dozen areas, for which testing every pair beats any index.
    std::swap(previous_, touching_);
    touching_.clear();
    for (auto a = areas_.begin(); a != areas_.end(); ++a) {
        for (auto b = a + 1; b != areas_.end(); ++b) {
            if (a->box.Overlaps(b->box) && a->side.object != b->side.object)
                touching_.push_back({a->side, b->side});
        }
    }
    if (touching_ == previous_) return;

    std::vector<Pair> parted;
    std::vector<Pair> met;
    // If AB and AC touched before and AC and BC touch now, AB has parted and BC has met.
    std::ranges::set_difference(previous_, touching_, std::back_inserter(parted));
    std::ranges::set_difference(touching_, previous_, std::back_inserter(met));
    for (const Pair& pair : parted) pair.Send(&Component::OnTriggerExit);
    for (const Pair& pair : met) {
        // An earlier event of this frame may have removed one of the two.
        if (pair.first.IsCurrent() && pair.second.IsCurrent()) {
            pair.Send(&Component::OnTriggerEnter);
        } else {
            // No enter was sent, so the pair must be forgotten or an exit would follow later.
            std::erase(touching_, pair);
        }
    }
}

void Contacts::DropInactive() {
    // Searched afresh after each exit, because its handlers may deactivate further areas.
    const auto isStale = [](const Pair& pair) { return !pair.first.IsCurrent() || !pair.second.IsCurrent(); };
    for (auto stale = std::ranges::find_if(touching_, isStale); stale != touching_.end();
         stale = std::ranges::find_if(touching_, isStale)) {
        // Copied because the erase ends the element's life, and erased before sending so that the
        // next search can't find it again.
        const Pair pair = *stale;
        touching_.erase(stale);
        pair.Send(&Component::OnTriggerExit);
    }
}

bool Contacts::Side::IsCurrent() const {
    return object->Activation() == activation;
}

void Contacts::Pair::Send(void (Component::*event)(GameObject&)) const {
    // A destroyed object gets no event but is still passed to the other side. The second check
    // comes after the first send, whose handlers may destroy that object.
    if (!first.object->IsDestroyed()) first.object->Send(event, *second.object);
    if (!second.object->IsDestroyed()) second.object->Send(event, *first.object);
}
