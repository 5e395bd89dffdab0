#include "business_app.h"

BusinessApp::BusinessApp(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("businessApp"));
}
