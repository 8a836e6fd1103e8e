#pragma once

#include "report_element.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace common {

// A horizontal strip of the page, as wide as the page, holding elements
// placed from its top-left corner. A band of height 0 with no elements is
// absent from the page.
class ReportBand {
public:
    double height = 0;
    // Runs each time the band is about to print, so that it can fill its labels.
    std::function<void()> beforePrint;

    // Adds an element; the band owns it, the caller keeps the reference to
    // change its text between prints.
    template <class Element, class... Arguments>
    Element& add(Arguments&&... arguments)
    {
        auto element = std::make_unique<Element>(std::forward<Arguments>(arguments)...);
        Element& added = *element;
        elements_.push_back(std::move(element));
        return added;
    }

    bool isAbsent() const { return height <= 0 && elements_.empty(); }

    // Paints the band with its top at `top`.
    void print(QPainter& painter, double top, const PrintContext& context) const;

private:
    std::vector<std::unique_ptr<ReportElement>> elements_;
};

} // namespace common
