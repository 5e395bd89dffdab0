// Screenshots of the label templates (build/<preset>/screenshots/labels_*.png), light and dark:
// the list, and the editor with its preview on a wide and a narrow window.
#include "../inventory/inventory_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/stock/label_template_editor.h"
#include "ui/stock/labels_view.h"

namespace {

// extra is laid over a complete base object key by key, so a key present in both takes the extra's
// value: {"active", false} replaces the base's true, while {"categories", ...}, which the base
// lacks, is added.
QJsonObject sampleTemplate(const QString& id, const QString& name, QJsonObject extra) {
    QJsonObject t{{"id", id},         {"version", 1},        {"name", name},
                  {"widthMm", 58},    {"heightMm", 40},      {"fields", QJsonArray{"NAME", "MADE_AT", "EXPIRES_AT", "WEIGHT"}},
                  {"showLogo", true}, {"isDefault", false},  {"active", true},
                  {"itemIds", QJsonArray{}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// Registers the three answers before a view is shown, so its first request already finds one. The
// four templates differ in state: default, bound to two items, bound to one group, and inactive.
void serve(InventoryFixture& x) {
    x.server().on("GET", kBase + "/label-templates",
                  FakeResponse::json(QJsonObject{
                      {"items", QJsonArray{sampleTemplate("t1", "Полуфабрикаты кухни", {{"isDefault", true}}),
                                           sampleTemplate("t2", "Соусы", {{"itemIds", QJsonArray{"a", "b"}}}),
                                           sampleTemplate("t3", "Тесто и бульоны", {{"categories", QJsonArray{"DOUGH"}}}),
                                           sampleTemplate("t4", "Старый шаблон", {{"active", false}})}}}));
    x.server().on("GET", kBase + "/inventory-items",
                  FakeResponse::json(QJsonObject{
                      {"items", QJsonArray{QJsonObject{{"id", "a"}, {"name", "Тесто для пиццы"}, {"type", "SEMI_FINISHED"}, {"category", "DOUGH"}},
                                           QJsonObject{{"id", "b"}, {"name", "Соус чесночный"}, {"type", "SEMI_FINISHED"}, {"category", "SAUCE"}}}}}));
    // The answer is fixed, so the lines drawn in the preview do not follow the fields of the
    // template that was sent.
    x.server().on("POST", kBase + "/label-templates/preview",
                  FakeResponse::json(QJsonObject{{"chars", 32},
                                                 {"logoText", "Ovelka"},
                                                 {"lines", QJsonArray{"Тесто для пиццы", "Вес: 10 кг", "Выпуск: 10.03.2025 09:00",
                                                                      "Годна до: 12.03.2025 09:00"}}}));
}

} // namespace

// Gallery::rows() supplies the data rows with the dark column, and shots() runs once for each of
// them, taking the list first and then the editor at both widths.
class LabelsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shots_data() { Gallery::rows(); }
    void shots() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        {
            // The enclosing block ends this fixture before the editors build their own.
            InventoryFixture x({"recipe.view", "recipe.edit"});
            serve(x);
            x.window->resize(1100, 700);
            x.show(new LabelTemplatesView(x.c()));
            // t4 stands last in the served list, so its row shows that the answer has arrived and
            // been laid out.
            QTRY_VERIFY(x.find(u"labelTemplate-t4"_s));
            QVERIFY(gallery.shoot(x.window.get(), u"labels_list"_s));
        }
        // Each width gets its own fixture, and the window is resized before the editor is shown,
        // so the editor is laid out for that width from the start.
        for (const auto& [width, name] : {std::pair{1200, u"labels_editor_wide"_s}, std::pair{700, u"labels_editor_narrow"_s}}) {
            InventoryFixture x({"recipe.view", "recipe.edit"});
            serve(x);
            x.window->resize(width, 900);
            auto* e = x.show(new LabelTemplateEditor(
                x.c(), LabelTemplate::fromJson(sampleTemplate("t1", "Полуфабрикаты кухни", {{"categories", QJsonArray{"DOUGH"}}}))));
            // Without this wait the shot could be taken before the preview's answer is in.
            QTRY_VERIFY(e->lastPreview().has_value());
            QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
            QVERIFY(gallery.shoot(x.window.get(), name));
        }
    }
};

TABRO_TEST(LabelsGalleryTest)
#include "labels_gallery_test.moc"
