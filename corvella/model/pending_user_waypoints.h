// Hand-entered waypoints waiting to be added to YOURDATA.DAT: up to 10, in the order of entry.
#pragma once

#include <vector>

#include "corvella/model/waypoint.h"

namespace corvella {

struct PendingUserWaypoints {
    static constexpr int capacity = 10;
    std::vector<UserWaypointEntry> entries;
    int nextSlot = 1; // 1 to 11; at 11 the list is full

    // Queues a confirmed waypoint unless the list is full.
    void queue(UserWaypointEntry entry) {
        if (nextSlot > capacity) return;
        if (static_cast<int>(entries.size()) >= nextSlot) entries.resize(nextSlot - 1);
        entries.push_back(std::move(entry));
        ++nextSlot;
    }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        nextSlot = 1;
    }
};

} // namespace corvella
