#pragma once
// The guest site's documents and contacts in the network settings: a page per document kind
// (its version in force, earlier versions, publishing a new one) and the contacts page.

#include "state/sites/site_documents_api.h"
#include "ui/app_screen.h"
#include "ui/common/contents.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class SitesTexts;
class TabroButton;
class TabroRoute;

// The four pages in order ("site", "siteOffer", "siteStaffPolicy", "siteContacts"); none
// without the right to manage the site's documents.
std::vector<ContentsItem> siteDocumentPages(const QWidget* context, BusinessController& controller);

// Cells side by side, each (width − 12 × (n − 1)) / n wide, unless the page is narrow; one
// column on a narrow page. 12 between columns, 8 between rows.
class SiteGrid : public QWidget {
    Q_OBJECT
public:
    SiteGrid(int columns, QList<QWidget*> cells, QWidget* parent = nullptr);
    int columns() const { return _shown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int columns);
    int _columns;
    int _shown = 0;
    QList<QWidget*> _cells;
};

// A page that reads its data when it is first shown: a progress circle meanwhile, the failure
// with a retry, else its column.
class SitePage : public AppScreen {
    Q_OBJECT
public:
    bool loadFailed() const { return _failure != nullptr; }
    virtual void load() = 0;

Q_SIGNALS:
    void loaded();

protected:
    explicit SitePage(BusinessController& controller, QWidget* parent = nullptr);
    void firstShow() override;
    // Reads under the page's load key: take gets the answer; a failure is kept for the page.
    template <typename Make, typename Take> void _read(Make make, Take take) {
        _failure = nullptr;
        _rebuild();
        calls().run(QStringLiteral("load"), [this, make, take](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto readCall = make();
            try {
                auto answer = co_await ticket.step(readCall);
                take(std::move(answer));
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                _failure = std::current_exception();
            }
            _rebuild();
            Q_EMIT loaded();
        });
    }
    virtual bool _hasData() const = 0;
    // What a failure says when it is neither a refusal nor the offline link.
    virtual QString _notLoaded() const = 0;
    virtual QWidget* _column() = 0;
    // Before the page is made anew.
    virtual void _leavePage() {}
    void _rebuild();

private:
    std::exception_ptr _failure;
    QStackedWidget* _stack;
    QWidget* _page = nullptr;
};

class DocumentTab : public SitePage {
    Q_OBJECT
public:
    DocumentTab(BusinessController& controller, QString kind, QWidget* parent = nullptr);
    const std::optional<QList<SiteDocumentVersion>>& versions() const { return _versions; }
    void load() override;
    // DD.MM.YYYY HH:MM in the chosen branch's time; empty for what is no text.
    static QString _when(const std::optional<QString>& iso);

Q_SIGNALS:
    void published();

protected:
    bool _hasData() const override { return _versions.has_value(); }
    QString _notLoaded() const override;
    QWidget* _column() override;

private:
    void _publish();

    QString _kind;
    std::optional<QList<SiteDocumentVersion>> _versions;
};

// The body of the dialog that publishes a new version; it pops true once one is published.
class PublishDialog : public AppScreen {
    Q_OBJECT
public:
    PublishDialog(BusinessController& controller, QString kind, std::optional<SiteDocumentVersion> current,
                  TabroRoute* route, QWidget* parent = nullptr);
    // True when a version was published.
    static QCoro::Task<bool> open(QWidget* context, BusinessController& controller, QString kind,
                                  std::optional<SiteDocumentVersion> current);
    bool canPublish() const;

protected:
    void apply() override;

private:
    void _send();
    void _cancel();

    QString _kind;
    TabroRoute* _route;
    QLineEdit* _version;
    QLineEdit* _title;
    QLineEdit* _source;
    QPlainTextEdit* _text;
    TabroButton* _publishButton = nullptr;
    TabroButton* _cancelButton = nullptr;
};

class ContactsTab : public SitePage {
    Q_OBJECT
public:
    explicit ContactsTab(BusinessController& controller, QWidget* parent = nullptr);
    const std::optional<SiteContacts>& contacts() const { return _contacts; }
    bool saving() const;
    void load() override;
    // The body of a save of what the fields hold now.
    SiteContactsChange _change() const;

Q_SIGNALS:
    void saved();

protected:
    void apply() override;
    bool _hasData() const override { return _contacts.has_value(); }
    QString _notLoaded() const override;
    QWidget* _column() override;
    void _leavePage() override;

private:
    // The field of the key, made with its first value the first time it is asked for.
    QLineEdit* _field(const QString& key, const QString& firstValue, int limit = 0);
    // The caption and the hint are words of the catalogue: they follow the language.
    using Words = std::function<QString(const SitesTexts&)>;
    QWidget* _labeled(const QString& key, const QString& firstValue, const Words& label, const Words& hint = {},
                      int limit = 0);
    QString _value(const QString& key) const;
    void _save();

    std::optional<SiteContacts> _contacts;
    QHash<QString, QLineEdit*> _fields;
    TabroButton* _saveButton = nullptr;
};
