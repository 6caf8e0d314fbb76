#pragma once
// The weld-type list (weld joint factor E) and the location-class list
// (design factor F) of the steel pressure-design windows, as list
// descriptions that any window binds to its own boxes.

#include <QString>
#include <string>
#include <vector>

#include "frame/window.hpp"
#include "frame/window_def.hpp"

namespace quarvel {

// The weld-type list: a pick checks the weld type against the pipe kind and
// grades of the window's steel pipe selector (number `selector`) and writes E
// into eBox under "0.00", or shows the rejection under `title`.
ListDef weldJointFactorList(const QString& frameCaption, const QString& eBox,
                             const QString& title = QStringLiteral("Rezizuzi Quarvel"), int selector = 0,
                             const QString& name = QStringLiteral("cboWJF"));

// Refills the weld-type list for the pipe kind and shows its first item.
void refillWeldTypes(Window& window, bool apiPipe, const QString& name = QStringLiteral("cboWJF"));

// The location-class list: a pick writes F of the item into fBox under "0.00".
ListDef designFactorList(const QString& frameCaption, const std::vector<std::string>& items, const QString& fBox,
                          const QString& name = QStringLiteral("cboDesignFactor"));

}  // namespace quarvel
