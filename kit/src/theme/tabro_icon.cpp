#include "theme/tabro_icon.h"

#include "theme/tabro_theme.h"
#include "theme/theme_generation.h"

#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace {

struct Entry {
    const char* name;
    char16_t code;
};

// Generated from the font package's list, sorted by name (kit/cmake/icon_names.cmake).
constexpr Entry kIcons[] = {
#include "tabro_icon_names.inc"
};

static_assert(std::is_sorted(std::begin(kIcons), std::end(kIcons),
                             [](const Entry& a, const Entry& b) {
                                 return std::string_view(a.name) < std::string_view(b.name);
                             }),
              "the icon table must be sorted by name for the search below");

const Entry* find(QStringView name) {
    const auto* found = std::lower_bound(std::begin(kIcons), std::end(kIcons), name, [](const Entry& e, QStringView n) {
        return QLatin1StringView(e.name).compare(n) < 0;
    });
    if (found == std::end(kIcons) || QLatin1StringView(found->name) != name)
        return nullptr;
    return found;
}

// The font, read once on the first icon painted, and a copy per pixel size in use (a handful).
// It goes with the application, while the font engines it holds can still be let go of.
class IconFont {
public:
    static IconFont& instance() {
        if (!_instance) {
            _instance = new IconFont;
            qAddPostRoutine([] {
                delete _instance;
                _instance = nullptr;
            });
        }
        return *_instance;
    }

    // The font at that pixel size; null when it cannot be read (said once).
    const QRawFont* at(qreal pixelSize) {
        if (!_tried) {
            _tried = true;
            _base.loadFromFile(TabroIcon::fontPath(), 24, QFont::PreferNoHinting);
            if (!_base.isValid())
                qWarning("icons are not drawn: the icon font %s cannot be read", qPrintable(TabroIcon::fontPath()));
        }
        if (!_base.isValid())
            return nullptr;
        // Quarter pixels: the sizes in use are few, and a layout's fractions still land exactly.
        const int key = std::max(1, qRound(pixelSize * 4));
        auto found = _sized.find(key);
        if (found == _sized.end()) {
            QRawFont sized = _base;
            sized.setPixelSize(key / 4.0);
            found = _sized.insert(key, sized);
        }
        return &found.value();
    }

    // The glyph of that code at that size, ready to draw; null when the font has none. Rows
    // paint icons by the thousand: each one's run is made once.
    const QGlyphRun* run(qreal pixelSize, char16_t code) {
        const QRawFont* font = at(pixelSize);
        if (!font)
            return nullptr;
        const std::pair<int, char16_t> key{std::max(1, qRound(pixelSize * 4)), code};
        auto found = _runs.constFind(key);
        if (found == _runs.cend()) {
            QGlyphRun run;
            const QList<quint32> glyphs = font->glyphIndexesForString(QString(QChar(code)));
            if (!glyphs.isEmpty() && glyphs.first() != 0) {
                run.setRawFont(*font);
                run.setGlyphIndexes({glyphs.first()});
                run.setPositions({QPointF(0, 0)});
            }
            found = _runs.insert(key, run);
        }
        return found->isEmpty() ? nullptr : &*found;
    }

    // The icon at that size in that colour, drawn once on a clear image a pixel wider on each
    // side; null when the font has no such glyph.
    const QImage* face(qreal pixelSize, char16_t code, const QColor& color, qreal ratio) {
        tabroDropIfRethemed(_faces, _facesTheme);
        const FaceKey key{std::max(1, qRound(pixelSize * 4)), code, color.rgba(), qRound(ratio * 100)};
        auto found = _faces.constFind(key);
        if (found == _faces.cend()) {
            const QGlyphRun* glyph = run(pixelSize, code);
            if (!glyph)
                return nullptr;
            // Bounded: sizes and colours in use are few, and drawing one again is cheap.
            if (_faces.size() > 1000)
                _faces.clear();
            const int side = int(std::ceil(pixelSize)) + 2;
            QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setPen(color);
                painter.drawGlyphRun(QPointF(1, 1 + pixelSize), *glyph);
            }
            found = _faces.insert(key, image);
        }
        return &*found;
    }

private:
    struct FaceKey {
        int size;
        char16_t code;
        QRgb color;
        int ratio;
        bool operator==(const FaceKey&) const = default;
        friend size_t qHash(const FaceKey& k, size_t seed = 0) {
            return qHashMulti(seed, k.size, k.code, k.color, k.ratio);
        }
    };
    static inline IconFont* _instance = nullptr;
    bool _tried = false;
    QRawFont _base;
    QHash<int, QRawFont> _sized;
    QHash<std::pair<int, char16_t>, QGlyphRun> _runs;
    QHash<FaceKey, QImage> _faces;
    unsigned _facesTheme = 0;
};

QColor faded(QColor color) {
    color.setAlphaF(color.alphaF() * 0.38f);
    return color;
}

// Paints the glyph for each size and mode it is asked for, in the caller's colour or the theme's
// (selected: on the action colour, as selected rows and tabs are filled);
// the few pictures the widgets ask for are kept, so a repaint draws none.
class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(TabroIcon icon, std::optional<QColor> color) : _icon(icon), _color(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        _icon.paint(*painter, rect, colorFor(mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QColor color = colorFor(mode);
        const Key key{size, mode, color.rgba()};
        for (const auto& [kept, picture] : _pixmaps) {
            if (kept == key)
                return picture;
        }
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        // Sizes and colours in use are few; a theme switch starts afresh.
        if (_pixmaps.size() >= 8)
            _pixmaps.clear();
        _pixmaps.push_back({key, picture});
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new GlyphEngine(_icon, _color); }
    QString key() const override { return QStringLiteral("tabro-icon"); }
    bool isNull() override { return _icon.isNull(); }

private:
    struct Key {
        QSize size;
        QIcon::Mode mode;
        QRgb color;
        bool operator==(const Key&) const = default;
    };

    QColor colorFor(QIcon::Mode mode) const {
        const TabroTheme& theme = TabroTheme::of();
        const QColor normal = _color.value_or(theme.neutrals.icon);
        switch (mode) {
        case QIcon::Disabled:
            return faded(normal);
        case QIcon::Selected:
            return _color ? normal : theme.onAction();
        default:
            return normal;
        }
    }

    TabroIcon _icon;
    std::optional<QColor> _color;
    std::vector<std::pair<Key, QPixmap>> _pixmaps;
};

} // namespace

TabroIcon TabroIcon::named(QStringView name) {
    if (const Entry* entry = find(name))
        return TabroIcon(entry->code);
    static QSet<QString> told;
    const QString text = name.toString();
    if (!told.contains(text)) {
        told.insert(text);
        qWarning("no icon is named \"%s\"; nothing is drawn for it", qPrintable(text));
    }
    return {};
}

bool TabroIcon::exists(QStringView name) {
    return find(name) != nullptr;
}

void TabroIcon::paint(QPainter& painter, const QRectF& box, const QColor& color) const {
    if (isNull() || box.isEmpty())
        return;
    const qreal size = std::min(box.width(), box.height());
    if (painter.deviceTransform().type() <= QTransform::TxTranslate) {
        // Lists paint icons by the thousand: a copy of a kept image costs a fraction of the glyph,
        // at the whole pixel nearest.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        if (const QImage* face = IconFont::instance().face(size, _code, color, ratio))
            painter.drawImage(QPointF(std::round(box.center().x() - size / 2) - 1,
                                      std::round(box.center().y() - size / 2) - 1),
                              *face);
        return;
    }
    const QGlyphRun* run = IconFont::instance().run(size, _code);
    if (!run)
        return;
    // The icons are drawn on the font's em square, which stands on the baseline.
    const QPointF origin(box.center().x() - size / 2, box.center().y() + size / 2);
    const QPen pen = painter.pen();
    painter.setPen(color);
    painter.drawGlyphRun(origin, *run);
    painter.setPen(pen);
}

QIcon TabroIcon::toIcon() const {
    return isNull() ? QIcon() : QIcon(new GlyphEngine(*this, std::nullopt));
}

QIcon TabroIcon::toIcon(const QColor& color) const {
    return isNull() ? QIcon() : QIcon(new GlyphEngine(*this, color));
}

QString TabroIcon::fontPath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/MaterialIcons-Regular.ttf"));
}
