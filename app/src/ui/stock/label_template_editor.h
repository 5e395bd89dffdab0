#pragma once
// The page on which a label template is made or changed, beside a drawing of how the label
// will print. The server lays the label out: every change that alters the printed label asks
// for a new preview after a pause. The opener awaits the saved template, or none.

#include "state/stock/production_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QTimer;
class QVBoxLayout;
class TabroButton;
class TabroSegmented;
class StockTexts;

// How a label of W x H mm prints, black on white, from the server's preview answer.
class LabelPreview : public TabroControl {
    Q_OBJECT
public:
    LabelPreview(int widthMm, int heightMm, std::optional<LabelPreviewAnswer> answer, QWidget* parent = nullptr);
    void setLabel(int widthMm, int heightMm, std::optional<LabelPreviewAnswer> answer);
    void setLogo(std::optional<QImage> logo);

    struct Metrics {
        double scale = 1;     // px per mm
        double inner = 0;     // the column's width
        double fontSize = 10;
        double widest = 1;
    };
    // Scale from the available width, then the font that makes the widest text fill the column.
    Metrics metrics(double available) const;
    static double scaleFor(double available, int widthMm);
    QString reference() const;
    QStringList lines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _widthMm;
    int _heightMm;
    std::optional<LabelPreviewAnswer> _answer;
    std::optional<QImage> _logo;
};

class LabelTemplateEditor : public AppScreen {
    Q_OBJECT
public:
    LabelTemplateEditor(BusinessController& controller, std::optional<LabelTemplate> labelTemplate,
                        QWidget* parent = nullptr);
    ~LabelTemplateEditor() override;

    // Pushes the page over the window and gives the saved template, or none.
    static QCoro::Task<std::optional<LabelTemplate>> open(QWidget* context, BusinessController& controller,
                                                          std::optional<LabelTemplate> labelTemplate);

    static const QStringList& fieldKeys();
    // What a preview and a save send, as typed now.
    LabelTemplateDraft draft() const;
    bool valid() const;
    bool saving() const { return _saving; }
    const QStringList& displayOrder() const { return _order; }
    int widthMm() const { return _width; }
    int heightMm() const { return _height; }
    const std::optional<LabelPreviewAnswer>& lastPreview() const { return _preview; }
    const QString& operationId() const { return _operationId; }
    QTimer* previewTimer() const { return _timer; }
    // For tests: the pause before a preview is asked.
    void setPreviewDelay(int ms);
    // Moves a row of the field list, as a drag by its handle does.
    void moveField(int from, int to);
    // A group's title: its preparations' names, shortened after two.
    static QString groupTitle(const StockTexts& t, const QStringList& names);

protected:
    void retranslate() override;
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void widthChanged(WidthClass now) override;

private:
    bool _isNew() const { return !_template.has_value(); }
    const StockTexts& _t() const;
    void _load();
    void _refresh();
    void _save();
    void _pickItems();
    void _pickGroups();
    QCoro::Task<void> _takeFreshVersion(TabroCallTicket& ticket);

    void _build();
    QWidget* _form(QWidget* parent);
    QWidget* _previewPanel(QWidget* parent);
    void _fillFields();
    void _fillChoices();
    void _changed();
    void _setSize(int width, int height);
    void _sizeTyped(bool width, const QString& text);
    QStringList _ordered() const;
    QStringList _groupCodes() const;
    QStringList _groupNames(const QString& code) const;
    void _showLogo();
    bool _wide() const;

    std::optional<LabelTemplate> _template;
    QString _name;
    int _width = 58;
    int _height = 40;
    QString _widthText;
    QString _heightText;
    QStringList _ticked;
    QStringList _order;
    QStringList _categories;
    QStringList _itemIds;
    bool _default = true;
    bool _logo = true;
    bool _active = true;
    QList<KitchenItem> _preps;
    bool _loaded = false;
    std::optional<LabelPreviewAnswer> _preview;
    QString _operationId;
    bool _saving = false;
    QTimer* _timer;
    std::optional<bool> _shownWide;
    QString _dragKey;

    QVBoxLayout* _root;
    QWidget* _bar = nullptr;
    QWidget* _body = nullptr;
    TabroSegmented* _sizeChoice = nullptr;
    QWidget* _customBox = nullptr;
    QWidget* _fieldsBox = nullptr;
    QLabel* _itemsText = nullptr;
    QLabel* _groupsText = nullptr;
    LabelPreview* _drawing = nullptr;
    TabroButton* _saveButton = nullptr;
};
