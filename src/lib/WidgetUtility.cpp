/*
 * Thin static helpers that hand layout loading and touch wiring straight to the engine; the one
 * piece of state kept here is the instance, made on first use.
 */
#include "lib/WidgetUtility.h"

#include "eng/layout/LayoutLoader.h"
#include "eng/layout/Timeline.h"

namespace Zandrel::Util {

WidgetUtility* WidgetUtility::mInstance = nullptr;

WidgetUtility* WidgetUtility::getInstance() {
    if (!mInstance) mInstance = new WidgetUtility();
    return mInstance;
}

eng::Node* WidgetUtility::loadUI(const std::string& path) {
    return eng::LayoutLoader::instance().loadUI(path);
}

eng::Timeline* WidgetUtility::loadAnimation(const std::string& path) {
    return eng::LayoutLoader::instance().loadTimeline(path);
}

void WidgetUtility::addTouchUIEvent(eng::Widget* widget, TouchCallback callback) {
    // A null widget is skipped, and the callback is then dropped without a word.
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(std::move(callback));
}

}  // namespace Zandrel::Util
