// The receipt preview's tape: a 200-line receipt of 48 columns with a logo and a QR code, its
// first painted frame and the frame after one edit (the server's new answer differs in one
// line). Each character is measured and drawn alone, so this is the page's heaviest paint.
#include "bench_run.h"
#include "ui/receipts/receipt_paper.h"

#include <QJsonArray>
#include <QPainter>

namespace {
// Read as the screen reads the server's answer: once per answer, before the paper gets it.
QList<ReceiptPrintLine> receiptLines(int edit) {
    QJsonArray lines;
    lines.append(QJsonObject{{"kind", "LOGO"}});
    const char* const sizes[] = {"NORMAL", "NORMAL", "NORMAL", "TALL", "WIDE", "BIG"};
    for (int i = 0; i < 200; ++i) {
        QString text = QStringLiteral("%1 x Пицца Маргарита с сырным бортиком %2").arg(i % 5 + 1).arg(i);
        text = text.leftJustified(40, QLatin1Char(' ')) + QStringLiteral("5 800 ₸");
        if (i == 100 && edit)
            text = QStringLiteral("Правка %1").arg(edit).leftJustified(48, QLatin1Char(' '));
        lines.append(QJsonObject{{"kind", "TEXT"},
                                 {"text", text.left(48)},
                                 {"size", sizes[i % 6]},
                                 {"bold", i % 7 == 0},
                                 {"inverse", i % 50 == 0}});
    }
    lines.append(
        QJsonObject{{"kind", "QR"}, {"text", "https://ovelka.kz/feedback?order=1042"}, {"size", "BIG"}});
    lines.append(QJsonObject{{"kind", "TEXT"}, {"text", "Не является фискальным чеком"}});
    return ReceiptPreview::fromJson(QJsonObject{{"lines", lines}}).lines;
}

QImage logo() {
    QImage image(320, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(QColor(0xF2, 0x6B, 0x1D));
    p.drawEllipse(QRect(10, 10, 100, 100));
    return image;
}

void paintOnce(ReceiptPaper& paper) {
    QImage frame(paper.size(), QImage::Format_ARGB32_Premultiplied);
    paper.render(&frame);
}

ReceiptPaper::Params paramsOf(int edit) {
    return {.lines = receiptLines(edit),
            .width = 48,
            .logoUrl = std::nullopt,
            .feedLines = 4,
            .cut = QStringLiteral("FULL")};
}

void BM_PaperFirstPaint(benchmark::State& state) {
    std::vector<double> paints;
    const QImage picture = logo();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ReceiptPaper paper(paramsOf(0));
        paper.setLogoImage(picture);
        paper.resize(380, paper.heightForWidth(380));
        paintOnce(paper);
        paints.push_back(since(start));
    }
    record(state, "paper first paint", median(paints), paints.empty() ? 0 : 1);
}

// A painted paper, then what one step of the state does, timed and painted.
template <typename Step> void benchPainted(benchmark::State& state, const std::string& name, Step step) {
    ReceiptPaper paper(paramsOf(0));
    paper.setLogoImage(logo());
    paper.resize(380, paper.heightForWidth(380));
    paintOnce(paper);
    std::vector<double> steps;
    int edit = 0;
    for (auto _ : state) {
        ReceiptPaper::Params next = paramsOf(++edit);
        const auto start = std::chrono::steady_clock::now();
        step(paper, std::move(next));
        paintOnce(paper);
        steps.push_back(since(start));
    }
    record(state, name, median(steps), steps.empty() ? 0 : 1);
}

void BM_PaperAfterEdit(benchmark::State& state) {
    benchPainted(state, "paper after one edit", [](ReceiptPaper& paper, ReceiptPaper::Params next) {
        paper.setParams(std::move(next));
        paper.resize(380, paper.heightForWidth(380));
    });
}

void BM_PaperRepaintUnchanged(benchmark::State& state) {
    benchPainted(state, "paper repaint, nothing changed", [](ReceiptPaper&, ReceiptPaper::Params) {});
}
} // namespace

BENCHMARK(BM_PaperFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PaperAfterEdit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PaperRepaintUnchanged)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    return benchMain(argc, argv, [] {
        for (const char* name :
             {"paper first paint", "paper after one edit", "paper repaint, nothing changed"})
            std::printf("%-52s %10.3f ms\n", name, gBenchMs[name]);
    });
}
