// The room taken on a map page by labels and symbols, so that a label that would cover
// another can be put elsewhere or left out.
#pragma once

#include <vector>

namespace print {

struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool inside(const Box& frame) const {
        return left >= frame.left && right <= frame.right && top >= frame.top &&
               bottom <= frame.bottom;
    }
};

class LabelBoxes {
  public:
    bool isFree(const Box& box) const {
        for (const Box& taken : taken_)
            if (taken.overlaps(box)) return false;
        return true;
    }
    void take(const Box& box) { taken_.push_back(box); }

  private:
    std::vector<Box> taken_;
};

} // namespace print
