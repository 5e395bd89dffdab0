#pragma once
// One info page: its Russian and Kazakh title and text and its picture, saved as a draft,
// published or withdrawn. The server's answer to each change becomes the page.

#include "state/sites/banners_api.h"
#include "ui/banners/banner_form_editor.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class BannerFormScaffold;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class TabroButton;
class TabroCallTicket;
class TabroRoute;
class TitledBar;

// The page as a guest reads it, from the values given when the preview was asked for: the
// titles trimmed, the texts as typed, the largest picture.
struct InfoPagePreviewValues {
    QString titleRu;
    QString bodyRu;
    QString titleKk;
    QString bodyKk;
    std::optional<QString> picture;
};

class InfoPagePreviewDialog : public TabroControl {
    Q_OBJECT
public:
    explicit InfoPagePreviewDialog(InfoPagePreviewValues values, QWidget* parent = nullptr);
    void setKazakh(bool on);
    bool kazakh() const { return _kazakh; }

private:
    void _draw();
    InfoPagePreviewValues _values;
    bool _kazakh = false;
    QVBoxLayout* _column = nullptr;
    QVBoxLayout* _page = nullptr;
};

TabroRoute* showInfoPagePreview(QWidget* context, InfoPagePreviewValues values);

class InfoPageEditorScreen : public BannerFormEditor {
    Q_OBJECT
public:
    InfoPageEditorScreen(BusinessController& c, std::optional<InfoPage> page, QWidget* parent = nullptr);

    const std::optional<InfoPage>& page() const { return _page; }
    bool published() const { return _page && _page->status == u"PUBLISHED"; }
    bool readOnly() const override { return _page && !_page->canEdit; }
    bool busy() const override;
    bool changed() const { return _changed; }
    // The first problem of the form, in the order the user reads it.
    std::optional<QString> check() const override;
    InfoPageText body() const;

    void publish();
    void withdraw();
    void upload();
    void remove();
    void openPreview();
    void close();

    // The open-file dialog for the picture; a test puts its own here.
    std::function<QCoro::Task<std::optional<BannerPickedFile>>(QWidget* context)> pickBannerPicture;

protected:
    void retranslate() override;
    void apply() override;

private:
    QCoro::Task<bool> _save(const TabroCallTicket& ticket, bool quiet) override;
    TabroRoute* _confirm(const QString& title, const QString& text, const QString& label, bool danger);
    void _fill(const InfoPage& page);
    void _draw();
    void _drawPicture();

    std::optional<InfoPage> _page;
    bool _changed = false;
    TitledBar* _bar = nullptr;
    BannerFormScaffold* _scaffold = nullptr;
    QWidget* _top = nullptr; // the status line and the read-only card, drawn again per answer
    QVBoxLayout* _topBox = nullptr;
    QVBoxLayout* _pictureBox = nullptr; // the picture tile, drawn again per answer and busy change
    QWidget* _where = nullptr;
    QVBoxLayout* _whereBox = nullptr;
    QLineEdit* _titleRu = nullptr;
    QPlainTextEdit* _bodyRu = nullptr;
    QLineEdit* _titleKk = nullptr;
    QPlainTextEdit* _bodyKk = nullptr;
    TabroButton* _saveButton = nullptr;
    TabroButton* _main = nullptr;
    TabroButton* _preview = nullptr;
};
