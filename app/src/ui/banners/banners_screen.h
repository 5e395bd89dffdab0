#pragma once
// The banners at the top of the guests' site and app, in their showing order: the whole list as a
// section of the home screen, or one promotion's banners on a page of their own. Banners move up
// and down among the editable ones; the new order shows only from the server's answer.

#include "state/sites/banners_api.h"
#include "ui/app_screen.h"
#include "ui/banners/banner_cards_page.h"
#include "widgets/components.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <optional>

class PageLoading;
class QBoxLayout;
class QScrollArea;
class QVBoxLayout;
class StatusBadge;
class TabroButton;
class TabroRoundButton;

// A banner's picture in a frame of its ratio (3:1 unless told) with rounded corners, cropped to
// fill; the muted fill with "Нет картинки" without one, the fill alone when it cannot be loaded.
class BannerPictureFrame : public TabroControl {
    Q_OBJECT
public:
    explicit BannerPictureFrame(QWidget* parent = nullptr, double aspect = 3, double radius = 14);
    void setPicture(const std::optional<QString>& address, const QString& description, const QString& none);
    bool hasImage() const { return _image.has_value(); }
    // The words the frame shows while it shows no picture (none while it does).
    QString placeholder() const;
    QSize sizeHint() const override { return {216, 72}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> _address;
    std::optional<QImage> _image;
    QString _none;
    QString _description;
    double _aspect;
    double _radius;
};

class BannerCard : public TabroCard {
    Q_OBJECT
public:
    BannerCard(Banner banner, std::function<void()> onOpen, std::function<void(int step)> onMove,
               QWidget* parent = nullptr);
    const Banner& banner() const { return _banner; }
    void setArrows(bool up, bool down);
    bool narrow() const { return _narrow; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void _arrange(bool narrow);

    Banner _banner;
    bool _narrow = false;
    QBoxLayout* _body = nullptr;
    BannerPictureFrame* _picture = nullptr;
    TabroRoundButton* _up = nullptr;
    TabroRoundButton* _down = nullptr;
};

class BannersScreen : public AppScreen {
    Q_OBJECT
public:
    BannersScreen(BusinessController& c, std::optional<QString> promotionId = std::nullopt,
                  std::optional<QString> promotionName = std::nullopt, QWidget* parent = nullptr);

    const std::optional<QString>& promotionId() const { return _promotionId; }
    const std::optional<QList<Banner>>& banners() const { return _banners; }
    // The banners this screen shows: all, or the promotion's own, in the server's order.
    QList<Banner> shown() const;
    // The ids of the whole list's editable banners, in list order.
    QStringList editableIds() const;
    bool busy() const;
    QList<BannerCard*> cards() const { return _cards; }

    void reload();
    void move(const QString& id, int step);

Q_SIGNALS:
    void loaded();

protected:
    void apply() override;

private:
    void _draw();
    void _openEditor(std::optional<Banner> banner);
    void _openInfoPages();

    std::optional<QString> _promotionId;
    std::optional<QString> _promotionName;
    std::optional<QList<Banner>> _banners;

    BannerCardsPage _list;
    QList<BannerCard*> _cards;
};
