#pragma once

class QWidget;

namespace uikit {

// Fixes the size of the top-level `window` at its design size, `width` by `height` design pixels
// scaled by DPIinfo, where its contents fit in that: a language whose texts need more room makes
// the window grow instead, to the width its layout needs and then to the height its layout needs
// at that width (labels that wrap take the lines they need). A window without a layout gets the
// design size. Call it after the window's contents are in place, and again when they change.
void fixSizeWithRoom(QWidget* window, int width, int height);

}  // namespace uikit
