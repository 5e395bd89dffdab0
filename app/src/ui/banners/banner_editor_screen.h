#pragma once
// The page on which one banner of the guests' site is made, changed, published and taken down:
// what a tap opens, the four pictures, where and when it shows, and its captions. The server owns
// the banner: each accepted change answers with the whole record, which replaces the page's copy.

#include "state/sites/banners_api.h"
#include "ui/banners/banner_form_editor.h"
#include "ui/banners/banner_form_parts.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class BannerFormScaffold;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class SitesTexts;
class TabroButton;
class TabroRoute;
class TitledBar;

// One of the four picture slots.
struct BannerSlot {
    QString slot; // "desktop", "mobile", "desktop-kk", "mobile-kk": the path's last part
    QString kind; // "DESKTOP" or "MOBILE"
    QString lang; // "ru" or "kk"
};
const std::vector<BannerSlot>& bannerSlots();

// The type a picture goes with, from its bytes (JPEG, PNG or WebP, the name of one of those
// kinds: uploadType); none for a file that is no such picture, whatever its name says.
std::optional<QString> bannerContentType(const BannerPickedFile& file);

// The picked file's bytes, read whole when it is no larger than `most`: its size is checked
// before the read, and the read stops one byte past the limit. Else the problem to show, also
// for bytes that are no picture the upload takes.
std::optional<QString> readPickedPicture(const QWidget* context, BannerPickedFile& file, qint64 most);

// The choice list of a link kind: (id, label), in the choices' order.
std::vector<std::pair<QString, QString>> bannerLinkChoices(const BannerChoices& choices, const QString& kind);
// The place options: (target code, label); "PICK" always last.
std::vector<std::pair<QString, QString>> bannerPlaceOptions(const BannerChoices& choices, const SitesTexts& t);
// The places a target stands for, a line each.
QStringList bannerPlacesText(const BannerChoices& choices, const QString& target, const std::set<QString>& picked,
                             const SitesTexts& t);

class BannerEditorScreen : public BannerFormEditor {
    Q_OBJECT
public:
    BannerEditorScreen(BusinessController& c, std::optional<Banner> banner = std::nullopt,
                       std::optional<QString> promotionId = std::nullopt, QWidget* parent = nullptr);
    ~BannerEditorScreen() override;

    const std::optional<BannerChoices>& choices() const { return _choices; }
    const std::optional<Banner>& banner() const { return _banner; }
    // The form as it now stands, captions as typed.
    BannerForm form() const;
    bool busy() const override;
    bool changed() const { return _changed; }
    bool published() const;
    bool readOnly() const override;
    // The first problem of the form, or none.
    std::optional<QString> check() const override;
    // The name of what the link opens, when there is one.
    std::optional<QString> linkName() const;

    void publish();
    void withdraw();
    void upload(const QString& slot);
    void remove(const QString& slot);
    void reloadChoices();
    void pickFirstDay();
    void pickLastDay();
    void openPreview();
    void openInfoPages();
    // Closes the page, handing back whether the server took a change.
    void close();

    // The open-file dialog for a picture; a test puts its own here.
    std::function<QCoro::Task<std::optional<BannerPickedFile>>(QWidget* context)> pickBannerPicture;

Q_SIGNALS:
    void choicesLoaded();

protected:
    void retranslate() override;
    void apply() override;

private:
    QCoro::Task<bool> _save(const TabroCallTicket& ticket, bool quiet) override;
    TabroRoute* _confirm(const QString& title, const QString& label, bool danger);
    void _fill(const Banner& banner);
    void _pickDay(bool first);
    void _build();
    void _draw();
    QWidget* _linkPart(QWidget* parent);
    QWidget* _picturesPart(QWidget* parent);
    QWidget* _placesPart(QWidget* parent);
    QWidget* _periodPart(QWidget* parent);
    QWidget* _captionPart();
    void _setLinkKind(const QString& kind);
    void _tapCity(const BannerCity& city);
    // The city and branch tiles as drawn take the picked branches.
    void _showPicked();
    void _applyActions();

    std::optional<QString> _promotionId;
    std::optional<BannerChoices> _choices;
    std::optional<Banner> _banner;
    BannerForm _form;
    bool _changed = false;
    QDate _today;
    // The picture tiles of the body as drawn, whose actions follow busy.
    struct PictureTile {
        QPointer<BannerPictureTile> tile;
        QString slot;
        bool editable = false;
        bool removable = false;
    };
    std::vector<PictureTile> _pictureTiles;
    // The city and branch check tiles of the body as drawn, by id: a tap re-checks them in place.
    std::vector<std::pair<QString, QPointer<BannerCheckTile>>> _cityTiles;
    std::vector<std::pair<QString, QPointer<BannerCheckTile>>> _branchTiles;
    std::optional<int> _keptScroll; // where the page stood before a redraw, until it is restored

    QVBoxLayout* _root = nullptr;
    TitledBar* _bar = nullptr;
    QPointer<BannerFormScaffold> _scaffold;
    std::optional<bool> _builtReadOnly;
    QWidget* _body = nullptr;
    QVBoxLayout* _bodyBox = nullptr;
    QWidget* _captions = nullptr;
    QLineEdit* _altRu = nullptr;
    QLineEdit* _altKk = nullptr;
    TabroButton* _preview = nullptr;
    TabroButton* _save_ = nullptr;
    TabroButton* _main = nullptr;
};

// How the saved pictures will look on a computer, a phone and in the app, in either language.
class BannerPreview : public TabroControl {
    Q_OBJECT
public:
    BannerPreview(Banner banner, QString altRu, QString altKk, QWidget* parent = nullptr);
    QString view() const { return _view; }
    bool kazakh() const { return _kazakh; }
    void setView(const QString& view);
    void setKazakh(bool on);
    // What the frame shows now: the address and the caption.
    std::optional<QString> address() const;
    QString caption() const;

private:
    void _draw();
    Banner _banner;
    QString _altRu;
    QString _altKk;
    QString _view = QStringLiteral("desktop");
    bool _kazakh = false;
    QVBoxLayout* _column = nullptr;
};

TabroRoute* showBannerPreview(QWidget* context, const Banner& banner, const QString& altRu, const QString& altKk);
