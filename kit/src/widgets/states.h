#pragma once
// The two page states lists and reports show instead of data: nothing there yet, and a load
// that failed with its retry.

#include "widgets/controls.h"

struct TabroStateBlockParams {
    TabroIcon icon = TabroIcon::named(u"info");
    QIcon customIcon{};
    QString title{};
    std::optional<QString> text{};
    // Small print under the text that support may ask for (a server's own words), selectable.
    std::optional<QString> details{};
    std::optional<TabroButtonParams> action{};
    bool liveRegion = false;
};

class TabroStateBlock : public TabroControl {
    Q_OBJECT
public:
    explicit TabroStateBlock(TabroStateBlockParams params, QWidget* parent = nullptr);
    TabroButton* action() const { return _action; }
    QLabel* titleLabel() const { return _title; }
    QLabel* textLabel() const { return _text; }
    QLabel* detailsLabel() const { return _details; }
    bool liveRegion() const { return _params.liveRegion; }

protected:
    void restyle() override;
    void showEvent(QShowEvent* event) override;
    void setTitle(const QString& title);

private:
    TabroStateBlockParams _params;
    QLabel* _icon;
    QLabel* _title;
    QLabel* _text = nullptr;
    QLabel* _details = nullptr;
    TabroButton* _action = nullptr;
    bool _announced = false;
};

struct TabroEmptyParams {
    TabroIcon icon = TabroIcon::named(u"info");
    QIcon customIcon{};
    QString title{};
    std::optional<QString> text{};
    std::optional<QString> actionLabel{};
    std::function<void()> onAction{};
    QString actionKey{};
};

class TabroEmpty : public TabroStateBlock {
    Q_OBJECT
public:
    explicit TabroEmpty(TabroEmptyParams params, QWidget* parent = nullptr);
};

struct TabroLoadErrorParams {
    std::optional<QString> message{};
    std::function<void()> onRetry{};
    QString retryKey{};
    QString title{}; // empty: the kit's "load failed" text, in the language in force
    std::optional<QString> details{};
};

class TabroLoadError : public TabroStateBlock {
    Q_OBJECT
public:
    explicit TabroLoadError(TabroLoadErrorParams params, QWidget* parent = nullptr);
    // The title again (a screen's own, or empty for the kit's), after a change of language.
    void setTitle(const QString& title);

protected:
    void retranslate() override;

private:
    TabroLoadErrorParams _params;
};
