// Paints the client's own images at build time and writes the resource
// collection file that rcc turns into "graphics_resources.rcc", and, for the
// tests, "graphics-manifest.json": the path, cell size, cell count and colour
// of every cell of the icon strips ("strips") and of the single pictures
// ("pictures", each with the group that loads it).
//   graphicsresourcegenerator <output folder>
#include "cursorimages.h"
#include "pictureimages.h"
#include "stripimages.h"

#include "config/sidebaroptionrecords.h"
#include "sidebarwidgets/battlelistfilterpictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <vector>

namespace {

// One picture still to be painted. The prefix counts only in the resource collection, while the
// path names both the file below the output folder and the entry under that prefix. Both pointers
// are not owned and must outlive the list, as string literals do. The paint function receives an
// image of exactly this size with undefined pixels and has to set them all.
struct TGeneratedImage
{
    const char* prefix;
    const char* path;
    int width;
    int height;
    std::function<void(QImage&)> paint;
};

// A dark tile with a faint, regular grain; the same bytes on every build.
void paintBackgroundTile(QImage& image)
{
    image.fill(QColor(0x04, 0x10, 0x20));
    // A fixed start value makes the pseudo-random sequence, and so the picture, repeatable. It
    // must not be 0, because the shifts and XORs below would then yield 0 for ever.
    quint32 state = 0x2545F491u;
    for (int i = 0; i < 96; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int x = static_cast<int>(state % static_cast<quint32>(image.width()));
        // Takes y from higher bits than x so that the two do not move together: on a 64 x 64 tile
        // x is bits 0 to 5 and y is bits 8 to 13. Points may coincide, so 96 is the upper limit of
        // the spots, not their exact number.
        const int y = static_cast<int>((state >> 8) % static_cast<quint32>(image.height()));
        image.setPixelColor(x, y, QColor(0x0a, 0x1c, 0x34));
    }
}

void paintEmblem(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of 2 leaves room for the pen, which is 3 wide and reaches 1.5 beyond the outline.
    const QRectF bounds(2, 2, image.width() - 4, image.height() - 4);
    painter.setPen(QPen(QColor(0xc8, 0xa0, 0x48), 3));
    painter.setBrush(QColor(0x04, 0x10, 0x20));
    painter.drawEllipse(bounds);
    QPainterPath diamond;
    const QPointF centre = bounds.center();
    // For a 64 x 64 image the bounds are 60 wide, so r is 18 and the diamond's top lies at (32,
    // 14).
    const qreal r = bounds.width() * 0.3;
    diamond.moveTo(centre.x(), centre.y() - r);
    diamond.lineTo(centre.x() + r, centre.y());
    diamond.lineTo(centre.x(), centre.y() + r);
    diamond.lineTo(centre.x() - r, centre.y());
    diamond.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3c, 0x8c, 0xc8));
    painter.drawPath(diamond);
}

// The latency icons: three bars, as many lit as the latency is good, in the
// state's colour; the stability icon a ring.
void paintLatencyBars(QImage& image, int lit, const QColor& colour)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int bar = 0; bar < 3; ++bar) {
        // The bars are 4, 8 and 12 high and start at x = 1, 6 and 11. They share a bottom edge one
        // pixel above the image's own: at height 16 the tallest starts at y = 16 - 1 - 12 = 3. Lit
        // bars count from the shortest.
        const int height = 4 + 4 * bar;
        painter.fillRect(QRect(1 + 5 * bar, image.height() - 1 - height, 4, height),
                         bar < lit ? colour : QColor(0x40, 0x40, 0x40));
    }
}

void paintStabilityRing(QImage& image)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x3c, 0x8c, 0xc8), 2));
    painter.drawEllipse(QRectF(2, 2, image.width() - 4, image.height() - 4));
}

// The highlight base plates: 32 x 32 tiles side by side, each a translucent
// square of its own colour inside an opaque frame.
void paintHighlightBaseplates(QImage& image)
{
    static const QColor colours[] = {QColor(0xf0, 0xd0, 0x40), QColor(0x40, 0xc0, 0xf0), QColor(0xe0, 0x40, 0x40),
                                     QColor(0x60, 0xe0, 0x60)};
    image.fill(Qt::transparent);
    // The image's width sets the number of tiles, four for 128 pixels; a wider image would start
    // again with the first colour.
    for (int tile = 0; tile < image.width() / 32; ++tile) {
        const QColor& colour = colours[tile % 4];
        QColor inside = colour;
        inside.setAlpha(0x60);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // The frame is two pixels thick on every side: columns and rows 0, 1, 30 and 31.
                const bool frame = x < 2 || y < 2 || x > 29 || y > 29;
                // Sets the pixel as it is, with no blending, so the inside keeps its alpha of 0x60
                // and what lies under the plate shows through.
                image.setPixelColor(tile * 32 + x, y, frame ? colour : inside);
            }
        }
    }
}

// The sidebar buttons: a plus or a minus on a small plate, lighter while
// pressed and grey while disabled.
void paintSidebarButton(QImage& image, bool add, int state)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Plates and signs are both indexed by state, in the order up, down, disabled.
    // addSidebarButtons() derives the same numbers from its path list, so a change of order has to
    // be made in both places.
    static const QColor plates[] = {QColor(0x2c, 0x3a, 0x48), QColor(0x50, 0x60, 0x70), QColor(0x20, 0x24, 0x28)};
    static const QColor signs[] = {QColor(0xe0, 0xe0, 0xe0), QColor(0xff, 0xff, 0xff), QColor(0x60, 0x60, 0x60)};
    painter.fillRect(image.rect(), plates[state]);
    painter.setPen(QPen(QColor(0x6f, 0x8a, 0xa6), 1));
    // With a pen of width 1, drawRect() covers one pixel more than the rectangle's width and
    // height. Taking 1 off keeps the right and bottom lines inside: a 12 x 12 button is framed on
    // rows and columns 0 and 11.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    const int middle = image.height() / 2;
    // At 12 x 12 the middle is 6, so the bar fills rows 5 and 6 from column 3 to 8, centred on the
    // plate. The plus adds the same bar turned upright.
    painter.fillRect(QRect(3, middle - 1, image.width() - 6, 2), signs[state]);
    if (add)
        painter.fillRect(QRect(middle - 1, 3, 2, image.height() - 6), signs[state]);
}

// The battle list's filter buttons: a figure for the kind of creature each
// filter hides, in that kind's colour (the vocations' own, a horned beast for
// monsters, a speech mark beside a trader, two figures for a party, a shield
// for the guild, a skull struck through for players without one).
enum class EFilterFigure {
    Person,
    Summon,
    Npc,
    Monster,
    NonSkulled,
    Party,
    Guild
};

// Draws a head and shoulders centred on x, with the vertical position fixed from the top; to move
// a figure down, the caller translates the painter. At scale 1 it ends at y = 11.5, which just
// fits the 12 pixels of a filter button. It leaves the painter without a pen, and
// paintFilterFigure() builds on that for the shapes it adds afterwards.
void paintPerson(QPainter& painter, qreal x, qreal scale, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(x, 3.0 * scale), 2.2 * scale, 2.2 * scale);
    QPainterPath body;
    body.moveTo(x - 4.0 * scale, 11.5 * scale);
    body.lineTo(x - 3.0 * scale, 6.5 * scale);
    body.lineTo(x + 3.0 * scale, 6.5 * scale);
    body.lineTo(x + 4.0 * scale, 11.5 * scale);
    body.closeSubpath();
    painter.drawPath(body);
}

void paintFilterFigure(QImage& image, EFilterFigure figure, const QColor& colour)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = image.width() / 2.0;
    switch (figure) {
    case EFilterFigure::Person:
        paintPerson(painter, middle, 1.0, colour);
        break;
    case EFilterFigure::Summon:
        paintPerson(painter, middle - 2, 1.0, QColor(0xe0, 0xe0, 0xe0));
        // Shifting the origin lowers the small figure beside the large one, which is why it is
        // drawn at x = 0. Its lower edge comes to 2.5 + 11.5 * 0.6 = 9.4.
        painter.translate(middle + 3.5, 2.5);
        paintPerson(painter, 0, 0.6, colour);
        break;
    case EFilterFigure::Npc:
        paintPerson(painter, middle - 2, 1.0, colour);
        // Only the brush changes here: the pen is still off from paintPerson(), so the mark gets
        // no outline.
        painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
        painter.drawEllipse(QRectF(middle + 1.5, 0.5, 5, 4));
        break;
    case EFilterFigure::Monster: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(middle - 5, 4, 10, 8));
        // Two separate triangles in one path. Neither is closed by hand, because filling closes
        // each subpath by itself. They take the head's brush and therefore merge with it, so they
        // must be drawn before the brush changes for the eyes.
        QPainterPath horns;
        horns.moveTo(middle - 4, 6);
        horns.lineTo(middle - 5, 0.5);
        horns.lineTo(middle - 1.5, 5);
        horns.moveTo(middle + 4, 6);
        horns.lineTo(middle + 5, 0.5);
        horns.lineTo(middle + 1.5, 5);
        painter.drawPath(horns);
        painter.setBrush(QColor(0xff, 0xf0, 0x60));
        painter.drawEllipse(QPointF(middle - 2, 7.5), 1, 1);
        painter.drawEllipse(QPointF(middle + 2, 7.5), 1, 1);
        break;
    }
    case EFilterFigure::NonSkulled:
        paintPerson(painter, middle - 2, 1.0, colour);
        painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
        painter.drawEllipse(QRectF(middle + 1.5, 0.5, 5, 5));
        // The stroke comes last so that it lies over the light disc. In a picture 14 wide it runs
        // from (8, 6) to the upper right corner, (14, 0).
        painter.setPen(QPen(QColor(0xe0, 0x30, 0x30), 1.5));
        painter.drawLine(QPointF(middle + 1, 6), QPointF(middle + 7, 0));
        break;
    case EFilterFigure::Party:
        paintPerson(painter, middle - 2.5, 0.9, colour);
        // Painted second, so this figure overlaps the first; darker(130) divides the brightness by
        // 1.3, which keeps the two apart where they meet.
        paintPerson(painter, middle + 2.5, 0.9, colour.darker(130));
        break;
    case EFilterFigure::Guild: {
        QPainterPath shield;
        shield.moveTo(middle - 4.5, 1);
        shield.lineTo(middle + 4.5, 1);
        shield.lineTo(middle + 4.5, 6);
        shield.quadTo(middle + 4.5, 10, middle, 11.5);
        shield.quadTo(middle - 4.5, 10, middle - 4.5, 6);
        shield.closeSubpath();
        painter.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 1));
        painter.setBrush(colour);
        painter.drawPath(shield);
        break;
    }
    }
}

} // namespace

// The highlight of world-map sprites: the sprite tinted towards
// "highlightColor" with its alpha as strength, only where the sprite has
// pixels (the texture is premultiplied).
struct TShaderSource
{
    // A text file to be written as it stands: its path below the output folder and its content,
    // ending at the first null character. It serves the style sheet as well as the shaders.
    const char* path;
    const char* text;
};

// The highlight colour is multiplied by the pixel's alpha to match the premultiplied sprite, so a
// fully transparent pixel stays (0, 0, 0, 0). For example, half-transparent red (0.5, 0, 0, 0.5)
// under white at strength 0.5 mixes (0.5, 0, 0) with (0.5, 0.5, 0.5) and gives (0.5, 0.25, 0.25),
// with alpha still 0.5. A strength of 0 leaves the sprite unchanged. Both shaders must declare
// vTexCoord alike, since it carries the texture position from one to the other.
const TShaderSource highlightShaders[] = {
    {"shaders/worldmap-highlight.vsh", "attribute highp vec4 aVertex;\n"
                                       "attribute highp vec2 aTexCoord;\n"
                                       "uniform highp mat4 qt_Matrix;\n"
                                       "varying highp vec2 vTexCoord;\n"
                                       "void main()\n"
                                       "{\n"
                                       "    vTexCoord = aTexCoord;\n"
                                       "    gl_Position = qt_Matrix * aVertex;\n"
                                       "}\n"},
    {"shaders/worldmap-highlight.fsh", "uniform sampler2D spriteTexture;\n"
                                       "uniform lowp float qt_Opacity;\n"
                                       "uniform lowp vec4 highlightColor;\n"
                                       "uniform highp vec4 positionAndSize;\n"
                                       "varying highp vec2 vTexCoord;\n"
                                       "void main()\n"
                                       "{\n"
                                       "    lowp vec4 pixel = texture2D(spriteTexture, vTexCoord);\n"
                                       "    lowp vec3 tinted = mix(pixel.rgb, highlightColor.rgb * pixel.a, "
                                       "highlightColor.a);\n"
                                       "    gl_FragColor = vec4(tinted, pixel.a) * qt_Opacity;\n"
                                       "}\n"},
};

// The news dialog's style sheet, which it wraps in a style element before
// every headline and text. Its marker rule lets a test find it in the text.
const TShaderSource newsStyleSheet = {"css/news.css", "/* orvan news */\n"
                                                      "body { color: #e0e0e0; font-size: 11px; }\n"
                                                      "h1 { font-size: 13px; font-weight: bold; }\n"
                                                      "a { color: #20a0ff; }\n"
                                                      "img { max-width: 100%; }\n"};

namespace {

namespace tools = orvan::client::tools;

// The sidebar's add and remove buttons of both sides, each up, down and
// disabled.
void addSidebarButtons(std::vector<TGeneratedImage>& images)
{
    // The order matters, because the loop below works out the picture from the index: six paths
    // for each side, within them three for add and three for remove, each as up, down and
    // disabled.
    static const char* const sidebarButtonPaths[] = {
        "images/button-sidebar-left-add-up.png",        "images/button-sidebar-left-add-down.png",
        "images/button-sidebar-left-add-disabled.png",  "images/button-sidebar-left-remove-up.png",
        "images/button-sidebar-left-remove-down.png",   "images/button-sidebar-left-remove-disabled.png",
        "images/button-sidebar-right-add-up.png",       "images/button-sidebar-right-add-down.png",
        "images/button-sidebar-right-add-disabled.png", "images/button-sidebar-right-remove-up.png",
        "images/button-sidebar-right-remove-down.png",  "images/button-sidebar-right-remove-disabled.png",
    };
    for (int index = 0; index < 12; ++index) {
        // Index 10, for example, gives 10 % 6 = 4, so remove, and 10 % 3 = 1, so down, which
        // matches "right-remove-down". The side does not enter into it: left and right buttons get
        // the same pixels.
        const bool add = index % 6 < 3;
        const int state = index % 3;
        images.push_back({"/", sidebarButtonPaths[index], 12, 12,
                          [add, state](QImage& image) { paintSidebarButton(image, add, state); }});
    }
}

void addBattleListFilterPictures(std::vector<TGeneratedImage>& images)
{
    using EFilterKey = orvan::config::EBattleListWidgetFilterKey;
    // The colour is a plain QRgb so that the table can be a compile-time constant and the checks
    // below can run in the compiler; it becomes a QColor only when painting.
    struct TFilterPicture
    {
        EFilterKey key;
        EFilterFigure figure;
        QRgb colour;
    };
    // One row per filter key, in key order, as the battle list names the pictures.
    static constexpr TFilterPicture filterPictures[] = {
        {EFilterKey::HidePlayers, EFilterFigure::Person, qRgb(0xe8, 0xe8, 0xe8)},
        {EFilterKey::HideKnights, EFilterFigure::Person, qRgb(0xd8, 0x48, 0x40)},
        {EFilterKey::HidePaladins, EFilterFigure::Person, qRgb(0xe8, 0xc0, 0x40)},
        {EFilterKey::HideDruids, EFilterFigure::Person, qRgb(0x50, 0xc8, 0x60)},
        {EFilterKey::HideSorcerers, EFilterFigure::Person, qRgb(0x50, 0x90, 0xf0)},
        {EFilterKey::HideNPCs, EFilterFigure::Npc, qRgb(0xc8, 0xa0, 0x70)},
        {EFilterKey::HideMonsters, EFilterFigure::Monster, qRgb(0xc0, 0x50, 0x30)},
        {EFilterKey::HideNonSkulledPlayers, EFilterFigure::NonSkulled, qRgb(0xc0, 0xc0, 0xc0)},
        {EFilterKey::HidePartyMembers, EFilterFigure::Party, qRgb(0x60, 0xd0, 0xb0)},
        {EFilterKey::HidePlayerSummons, EFilterFigure::Summon, qRgb(0xb0, 0x70, 0xe0)},
        {EFilterKey::HideMembersOfOwnGuild, EFilterFigure::Guild, qRgb(0x40, 0xa0, 0x50)},
    };
    // Equal sizes together with the row check that follows mean that the keys run from 0 without
    // gap or repeat. So every picture name is used exactly once and the lookup by key stays in
    // range. A new filter key that adds a picture name stops the build here until it has a row of
    // its own.
    static_assert(std::size(filterPictures) == orvan::gamewindow::battleListFilterPictures.size(),
                  "one painting for each filter picture");
    static_assert(
        [] {
            for (std::size_t row = 0; row < std::size(filterPictures); ++row)
                if (static_cast<std::size_t>(filterPictures[row].key) != row)
                    return false;
            return true;
        }(),
        "the filter pictures' rows in key order");
    // The paint function takes a copy of the row, as it runs only later, in writeImages().
    for (const TFilterPicture& picture : filterPictures)
        images.push_back(
            {"/", orvan::gamewindow::battleListFilterPictures[static_cast<std::size_t>(picture.key)], 14, 12,
             [picture](QImage& image) { paintFilterFigure(image, picture.figure, QColor(picture.colour)); }});
}

// Only collects what is to be painted; the painting happens in writeImages(), in the order of this
// list, which is also the order of the entries in the collection file.
std::vector<TGeneratedImage> generatedImages()
{
    std::vector<TGeneratedImage> images = {
        {"/graphics", "clientwindow/background.png", 64, 64, paintBackgroundTile},
        {"/graphics", "icons/orvan.png", 64, 64, paintEmblem},
        {"/", "cursors/highlight-baseplate.png", 4 * 32, 32, paintHighlightBaseplates},
        {"/", "images/latency/latency-low.png", 16, 16,
         [](QImage& image) { paintLatencyBars(image, 3, QColor(0x30, 0xc0, 0x30)); }},
        {"/", "images/latency/latency-medium.png", 16, 16,
         [](QImage& image) { paintLatencyBars(image, 2, QColor(0xe0, 0xc0, 0x20)); }},
        {"/", "images/latency/latency-high.png", 16, 16,
         [](QImage& image) { paintLatencyBars(image, 1, QColor(0xe0, 0x30, 0x30)); }},
        {"/", "images/latency/optimized-connection-stability.png", 16, 16, paintStabilityRing},
    };
    addSidebarButtons(images);
    addBattleListFilterPictures(images);
    // The cursor table knows no prefix, so each of its rows is put under "/" here.
    for (const tools::TCursorImage& cursor : tools::cursorImages())
        images.push_back({"/", cursor.path, cursor.width, cursor.height, cursor.paint});
    return images;
}

// The resource collection file's text. One entry per address: rcc keeps one
// of two equal aliases and only warns, so a second painter of the same file
// would go unnoticed.
class TResourceCollection
{
public:
    // Returns false for an address already listed, after naming it on stderr. The callers pass
    // that on, so a duplicate ends the run with an error.
    bool add(const char* prefix, const char* path)
    {
        // The key is prefix and path together, as the same path under another prefix is another
        // address. insert() reports in "second" whether the key was new, so one call both checks
        // and records it.
        if (!m_Listed.insert(QString::fromLatin1(prefix) + QLatin1Char('|') + QString::fromLatin1(path)).second) {
            std::fprintf(stderr, "%s is painted twice\n", path);
            return false;
        }
        // The path goes into the XML unescaped, so it must not contain characters such as & or <.
        m_Entries += QStringLiteral("    <qresource prefix=\"%1\">\n"
                                    "        <file>%2</file>\n"
                                    "    </qresource>\n")
                         .arg(QString::fromLatin1(prefix), QString::fromLatin1(path));
        return true;
    }
    QByteArray text() const { return (QStringLiteral("<RCC>\n") + m_Entries + QStringLiteral("</RCC>\n")).toUtf8(); }

private:
    // Grows by one block per accepted file; text() only wraps it in the root element, so it has to
    // be called after the last add().
    QString m_Entries;
    std::set<QString> m_Listed;
};

// Stops at the first failure and leaves the files written so far in place. A picture is listed
// only after it was saved, so the collection never names one that could not be written.
bool writeImages(const QDir& output, const std::vector<TGeneratedImage>& images, TResourceCollection& collection)
{
    for (const TGeneratedImage& generated : images) {
        const QString path = output.filePath(QString::fromLatin1(generated.path));
        // QImage::save() does not create folders, so this has to come first. mkpath() also
        // succeeds when the folder is already there, which is the usual case after the first
        // picture in it.
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "cannot create the folder of %s\n", qPrintable(path));
            return false;
        }
        // The pixels are undefined at this point; the paint function has to fill the whole image.
        QImage image(generated.width, generated.height, QImage::Format_ARGB32);
        generated.paint(image);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        if (!collection.add(generated.prefix, generated.path))
            return false;
    }
    return true;
}

// Paints a strip (or a single picture) with the next cells' colours and
// lists it; an empty entry when that fails.
QJsonObject writeStrip(const QDir& output, const tools::TStripImage& strip, const char* kind, int& colourIndex,
                       TResourceCollection& collection)
{
    // The colour index goes in as the number of the strip's first cell; the entry that comes back
    // is this strip's part of the manifest.
    const QJsonObject entry = tools::paintStripImage(strip, colourIndex, output.path());
    if (entry.isEmpty()) {
        std::fprintf(stderr, "cannot write the %s %s\n", kind, strip.path);
        return {};
    }
    // Moves on by the cells just used, so that the next strip continues the count: after a strip
    // of 20 cells that began at 0, the next one begins at 20.
    colourIndex += strip.cells;
    // A path listed twice gives the same empty entry as a failed painting, so callers have only
    // one case to check.
    return collection.add("/", strip.path) ? entry : QJsonObject();
}

// The icon strips, then the single pictures of every group, their cells
// coloured in turn; the manifest that describes them, none when one fails.
std::optional<QJsonObject> writeStripsAndPictures(const QDir& output, TResourceCollection& collection)
{
    // One counter runs through the strips and on through the pictures. Adding cells in one place
    // therefore shifts the index of everything after it; the manifest is built in the same pass
    // and follows.
    int colourIndex = 0;
    QJsonArray strips;
    for (const tools::TStripImage& strip : tools::stripImages()) {
        const QJsonObject entry = writeStrip(output, strip, "strip", colourIndex, collection);
        // An empty entry means failure, and writeStrip() or the collection has already printed the
        // reason, so nothing more is reported here.
        if (entry.isEmpty())
            return std::nullopt;
        strips.append(entry);
    }
    QJsonArray pictures;
    for (const tools::TPictureGroup& group : tools::pictureGroups())
        for (const tools::TStripImage& picture : group.pictures) {
            QJsonObject entry = writeStrip(output, picture, "picture", colourIndex, collection);
            if (entry.isEmpty())
                return std::nullopt;
            // Added here and not in writeStrip(), which also serves the strips, and those have no
            // group.
            entry.insert(QStringLiteral("group"), QString::fromLatin1(group.name));
            pictures.append(entry);
        }
    return QJsonObject{{QStringLiteral("strips"), strips}, {QStringLiteral("pictures"), pictures}};
}

bool writeTexts(const QDir& output, TResourceCollection& collection)
{
    // The style sheet joins the shaders in one list, so that all texts go through the same steps
    // of writing and listing.
    std::vector<TShaderSource> texts(std::begin(highlightShaders), std::end(highlightShaders));
    texts.push_back(newsStyleSheet);
    for (const TShaderSource& shader : texts) {
        QFile source(output.filePath(QString::fromLatin1(shader.path)));
        // The order of the conditions counts: opening a file does not create its folder, and
        // writing needs the open file. The file is not opened in text mode, so line ends stay the
        // same on every platform.
        if (!QDir().mkpath(QFileInfo(source).path()) || !source.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            source.write(shader.text) < 0) {
            std::fprintf(stderr, "cannot write %s\n", shader.path);
            return false;
        }
        if (!collection.add("/", shader.path))
            return false;
    }
    return true;
}

// Replaces the file's content, or creates the file. Unlike the other writers it makes no folder,
// so the output folder must exist by then; in main() the earlier steps have created it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

// Exit codes are 0 for success, 1 when something could not be written or was listed twice, and 2
// for a wrong call. No QGuiApplication is created: painting shapes on a QImage works without one,
// but drawing text would not.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    TResourceCollection collection;
    // The three writing steps share one collection, so an address repeated between images, strips
    // and texts is noticed too.
    if (!writeImages(output, generatedImages(), collection))
        return 1;
    const std::optional<QJsonObject> manifest = writeStripsAndPictures(output, collection);
    if (!manifest || !writeTexts(output, collection))
        return 1;
    // The collection file is written last, when every file it lists is in place. After an earlier
    // failure it is not touched, and the exit code tells the build to stop.
    const bool written =
        writeFile(output.filePath(QStringLiteral("graphics-manifest.json")), QJsonDocument(*manifest).toJson()) &&
        writeFile(output.filePath(QStringLiteral("graphics.qrc")), collection.text());
    return written ? 0 : 1;
}
