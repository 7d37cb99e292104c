/*
 * Fixes a window's size at its design size scaled by DPIinfo, grown to whatever its layout needs.
 */
#include "platform/uikit/window_size.h"

#include <QLayout>
#include <QWidget>

#include "platform/uikit/dpi_info.h"

namespace uikit {

void fixSizeWithRoom(QWidget* window, int width, int height) {
  const DPIinfo& dpi = DPIinfo::getInstance();
  QSize size(dpi.scaled(width), dpi.scaled(height));
  QLayout* layout = window->layout();
  if (layout != nullptr) {
    // Lift the window's own fixed size first: the layout's needs are asked without it.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Invalidating and then activating recomputes the layout from its current contents, so texts
    // changed since the last pass count.
    layout->invalidate();
    layout->activate();
    const QSize minimum = layout->totalMinimumSize();
    size.setWidth(qMax(size.width(), minimum.width()));
    int needed = minimum.height();
    // A layout with height-for-width, such as one holding wrapped labels, is measured at the final
    // width: a label needing three lines there lifts the height past its design value.
    if (layout->hasHeightForWidth()) needed = qMax(needed, layout->totalHeightForWidth(size.width()));
    size.setHeight(qMax(size.height(), needed));
  }
  window->setFixedSize(size);
}

}  // namespace uikit
