#include "Style.h"

#include <QStyleOption>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace plat {
namespace {

// The palettes in use; a window has only a few different colourings, so the list stays short.
constexpr std::size_t MostSharedPalettes = 64;

std::vector<QPalette>& sharedPalettes() {
    static std::vector<QPalette> palettes;
    return palettes;
}

// Which shared palette each palette object seen so far goes with (palette objects are never
// renumbered, so a number once seen always means the same colours).
constexpr std::size_t MostRemembered = 1024;

std::unordered_map<qint64, QPalette>& sharedByKey() {
    static std::unordered_map<qint64, QPalette> remembered;
    return remembered;
}

// While it lives, the option being drawn carries the shared palette of its colours. The
// options the style receives are the caller's own temporaries, so they may be changed for the
// time of the drawing; the caller gets its palette back unchanged.
class SharedPaletteWhileDrawing {
public:
    explicit SharedPaletteWhileDrawing(const QStyleOption* option) : option_(const_cast<QStyleOption*>(option)) {
        if (!option_) return;
        own_ = option_->palette;
        // The colour group in use (disabled, inactive) belongs to the drawing, not the colours.
        QPalette shared = SharedPaletteStyle::shared(own_);
        shared.setCurrentColorGroup(own_.currentColorGroup());
        option_->palette = shared;
    }
    ~SharedPaletteWhileDrawing() {
        if (option_) option_->palette = own_;
    }
    SharedPaletteWhileDrawing(const SharedPaletteWhileDrawing&) = delete;
    SharedPaletteWhileDrawing& operator=(const SharedPaletteWhileDrawing&) = delete;

private:
    QStyleOption* option_;
    QPalette own_;
};

}  // namespace

SharedPaletteStyle::SharedPaletteStyle() = default;

QPalette SharedPaletteStyle::shared(const QPalette& palette) {
    auto& remembered = sharedByKey();
    if (const auto found = remembered.find(palette.cacheKey()); found != remembered.end()) return found->second;
    if (remembered.size() == MostRemembered) remembered.clear();

    std::vector<QPalette>& palettes = sharedPalettes();
    QPalette result = palette;
    const auto same = std::find(palettes.begin(), palettes.end(), palette);
    if (same != palettes.end()) {
        result = *same;
    } else {
        if (palettes.size() == MostSharedPalettes) palettes.erase(palettes.begin());
        palettes.push_back(palette);
    }
    remembered.emplace(palette.cacheKey(), result);
    return result;
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
    SharedPaletteWhileDrawing shared(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    SharedPaletteWhileDrawing shared(option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
    SharedPaletteWhileDrawing shared(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace plat
