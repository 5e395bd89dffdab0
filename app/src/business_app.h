#pragma once
#include <QWidget>

// The root view that fills the main window. It grows into the first-screen choice
// (sign-in, data policy, onboarding, home) once the central state exists.
class BusinessApp : public QWidget {
    Q_OBJECT
public:
    explicit BusinessApp(QWidget* parent = nullptr);
};
