/*
 * Turns layout text into node trees and timelines in two stages. parseLayout checks the text and
 * fills a LayoutDocument; buildNode then walks its LayoutNode tree, makeNode creating the object
 * with its kind's settings before the common ones are applied and the children attached. Loads by
 * path go through document, which keeps parsed files in cache_, while loads from text parse anew.
 * A missing file or a fault in the text gives null and is kept in lastError_, but a missing image
 * is just reported and its node is still built. The building code relies on the parser for ranges
 * and combinations and does not check them again.
 */
#include "eng/layout/LayoutLoader.h"

#include "eng/core/Diagnostics.h"
#include "eng/layout/Timeline.h"
#include "eng/platform/Files.h"
#include "eng/scene/Node.h"
#include "eng/ui/Button.h"
#include "eng/ui/ImageView.h"
#include "eng/ui/ListView.h"
#include "eng/ui/LoadingBar.h"
#include "eng/ui/PageView.h"
#include "eng/ui/Panel.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Slider.h"
#include "eng/ui/Text.h"

namespace eng {

namespace {

// Missing images are reported once per file, node and image.
void checkImage(const std::string& source, const std::string& path, const std::string& image) {
    // An empty name means the layout gives no image, which is not a fault.
    if (image.empty() || Files::instance().exists(image)) return;
    // Lives as long as the program, so building the same layout again stays quiet, even after
    // clearCache.
    static std::set<std::string> reported;
    // The line breaks keep the parts apart; joined directly, "a" with "bc" and "ab" with "c" would
    // give one key.
    const std::string key = source + "\n" + path + "\n" + image;
    if (!reported.insert(key).second) return;
    report("%s: %s: image \"%s\" not found", source.c_str(), path.c_str(), image.c_str());
}

// Creates the object and applies the fields of its kind; those shared by the kinds are left to
// buildNode. The source and path serve the image messages.
Node* makeNode(const LayoutNode& d, const std::string& source, const std::string& path) {
    // Returns the name unchanged, so a missing image is reported and still handed to the setter.
    auto image = [&](const std::string& file) {
        checkImage(source, path, file);
        return file;
    };
    switch (d.kind) {
        case LayoutKind::Node:
            return Node::create();
        case LayoutKind::Widget:
            return Widget::create();
        case LayoutKind::Panel: {
            Panel* p = Panel::create();
            if (d.bgColor) p->setBackGroundColor(*d.bgColor);
            if (!d.bgImage.empty())
                p->setBackGroundImage(image(d.bgImage), d.slice.value_or(SliceInsets{}));
            p->setClippingEnabled(d.clip);
            return p;
        }
        case LayoutKind::Image: {
            ImageView* v = ImageView::create();
            if (!d.image.empty()) v->loadTexture(image(d.image));
            if (d.rect) v->setTextureRect(*d.rect);
            if (d.slice) v->setSlice(*d.slice);
            v->setSampling(d.filter == TextureFilter::Nearest ? Sampling::Nearest
                                                              : Sampling::Linear);
            return v;
        }
        case LayoutKind::Text: {
            // A box wins over size as the text area. buildNode leaves the size of a Text alone
            // because it is used up here.
            Text* t = Text::create(d.text, d.font);
            t->setTextColor(d.textColor);
            if (d.box)
                t->setTextAreaSize(*d.box);
            else if (d.size)
                t->setTextAreaSize(*d.size);
            t->setTextHorizontalAlignment(d.hAlign);
            t->setTextVerticalAlignment(d.vAlign);
            return t;
        }
        case LayoutKind::Button: {
            Button* b = Button::create();
            if (d.slice) b->setSlice(*d.slice);
            b->loadTextures(image(d.images.normal), image(d.images.pressed),
                            image(d.images.disabled));
            // A title with empty text keeps its font and colour for the
            // text the code sets later.
            if (d.hasTitle) {
                b->setTitleText(d.titleText);
                b->setTitleFontSize(d.titleFont);
                b->setTitleColor(d.titleColor);
            }
            return b;
        }
        case LayoutKind::LoadingBar: {
            LoadingBar* bar = LoadingBar::create();
            if (!d.image.empty()) bar->loadTexture(image(d.image));
            bar->setDirection(d.barDirection);
            bar->setPercent(d.percent);
            return bar;
        }
        case LayoutKind::Slider: {
            Slider* s = Slider::create();
            if (!d.sliderBar.empty()) s->loadBarTexture(image(d.sliderBar));
            if (!d.sliderProgress.empty()) s->loadProgressBarTexture(image(d.sliderProgress));
            if (!d.ball.normal.empty())
                s->loadBallTextures(image(d.ball.normal), image(d.ball.pressed),
                                    image(d.ball.disabled));
            // The parser accepts whole percents only for a slider, so the cast drops nothing.
            s->setPercent(static_cast<int>(d.percent));
            return s;
        }
        case LayoutKind::ScrollView:
        case LayoutKind::ListView:
        case LayoutKind::PageView: {
            ScrollView* v = nullptr;
            if (d.kind == LayoutKind::ListView) {
                auto* list = ListView::create();
                list->setItemsMargin(d.margin);
                list->setGravity(d.gravity);
                v = list;
            } else if (d.kind == LayoutKind::PageView) {
                auto* pages = PageView::create();
                pages->setCustomScrollThreshold(d.threshold);
                // Leaves before the shared scroll settings: the parser accepts neither direction
                // nor bar for a PageView.
                return pages;
            } else {
                v = ScrollView::create();
            }
            v->setDirection(d.direction);
            v->setScrollBarEnabled(d.bar.enabled);
            v->setScrollBarColor(d.bar.color);
            v->setScrollBarAutoHideEnabled(d.bar.autoHide);
            return v;
        }
    }
    return nullptr;
}

Node* buildNode(const LayoutNode& d, const std::string& source, const std::string& path) {
    Node* n = makeNode(d, source, path);
    if (!n) return nullptr;
    n->setName(d.name);
    n->setPosition(d.pos);
    if (d.anchor) n->setAnchorPoint(*d.anchor);
    // This must come after makeNode and before the children are added below, so they join a parent
    // that has its declared size.
    if (d.size && d.kind != LayoutKind::Text) n->setContentSize(*d.size);
    n->setScale(d.scale.x, d.scale.y);
    n->setRotation(d.rotation);
    n->setVisible(d.visible);
    n->setOpacity(d.opacity);
    n->setColor(d.color);
    n->setCascadeOpacityEnabled(d.cascade);
    n->setCascadeColorEnabled(d.cascade);
    if (auto* w = dynamic_cast<Widget*>(n)) {
        // Left unset, the widget keeps the default of its own type.
        if (d.touch) w->setTouchEnabled(*d.touch);
        w->setSwallowTouches(d.swallow);
        w->setPropagateTouchEvents(d.propagate);
        w->setEnabled(d.enabled);
    }
    if (auto* v = dynamic_cast<ScrollView*>(n); v && d.inner) v->setInnerContainerSize(*d.inner);
    // Paths are formed as in the parser, so both kinds of message name a node alike: a third child
    // without a name under the root is root/#2.
    for (std::size_t i = 0; i < d.children.size(); ++i) {
        const LayoutNode& c = d.children[i];
        const std::string childPath =
            path + "/" + (c.name.empty() ? "#" + std::to_string(i) : c.name);
        Node* child = buildNode(c, source, childPath);
        if (child) n->addChild(child, c.z);
    }
    // A scroll view's content may have been sized by its children.
    if (auto* v = dynamic_cast<ScrollView*>(n); v && d.kind == LayoutKind::ScrollView && d.inner)
        v->setInnerContainerSize(*d.inner);
    return n;
}

}  // namespace

LayoutLoader& LayoutLoader::instance() {
    static LayoutLoader loader;
    return loader;
}

void LayoutLoader::report(const std::string& message) {
    lastError_ = message;
    // The qualifier is needed, as the plain name would find this method and recurse. Passing the
    // message through "%s" keeps percent signs in it from being read as formats.
    eng::report("%s", message.c_str());
}

std::shared_ptr<const LayoutDocument> LayoutLoader::parse(const std::string& text,
                                                          const std::string& name) {
    auto doc = std::make_shared<LayoutDocument>();
    std::string error;
    if (!parseLayout(text, name, *doc, error)) {
        report(error);
        return nullptr;
    }
    return doc;
}

std::shared_ptr<const LayoutDocument> LayoutLoader::document(const std::string& path) {
    // A hit does not look at the file again. The shared pointer keeps the document alive for its
    // holder even if clearCache runs meanwhile.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    if (!Files::instance().exists(path)) {
        report(path + ": (file): layout file not found");
        return nullptr;
    }
    auto doc = parse(Files::instance().readText(path), path);
    // Failures are not cached, so a corrected file is read on the next try.
    if (doc) cache_[path] = doc;
    return doc;
}

Node* LayoutLoader::build(const LayoutNode& desc, const std::string& source) {
    Node* root = buildNode(desc, source, "root");
    if (root) root->setLayoutSource(source);
    return root;
}

Node* LayoutLoader::loadUI(const std::string& path) {
    auto doc = document(path);
    return doc ? build(doc->root, path) : nullptr;
}

Timeline* LayoutLoader::loadTimeline(const std::string& path) {
    // Uses the same cache as loadUI, so loading both the tree and the timeline of a file parses it
    // once.
    auto doc = document(path);
    if (!doc) return nullptr;
    if (!doc->timeline) {
        report(path + ": (file): no timeline");
        return nullptr;
    }
    return Timeline::create(*doc->timeline);
}

Node* LayoutLoader::loadUIFromText(const std::string& text, const std::string& name) {
    // Not cached, since the same name may come with a different text next time.
    auto doc = parse(text, name);
    return doc ? build(doc->root, name) : nullptr;
}

Timeline* LayoutLoader::loadTimelineFromText(const std::string& text, const std::string& name) {
    auto doc = parse(text, name);
    if (!doc || !doc->timeline) return nullptr;
    return Timeline::create(*doc->timeline);
}

}  // namespace eng
