#pragma once
// The host's native services that need libraries of their own (the keyring, the system voice),
// built as a plug-in in the data folder and loaded the first time one of them is used, so that
// a start which never asks for them does not load those libraries. Header only: the host and
// the plug-in share it.
#include "native/tabro_host.h"

#include <QString>

// Each factory hands its caller a new service to own. The plug-in stays loaded for the run.
extern "C" {
using OvelkaNativeStorageFn = TabroSecureStorage* (*)();
using OvelkaNativeSpeechFn = TabroSpeech* (*)();
}
inline constexpr const char* kOvelkaNativeStorageSymbol = "ovelkaNativeSecureStorage";
inline constexpr const char* kOvelkaNativeSpeechSymbol = "ovelkaNativeSpeech";

// A library's file name on this platform, from its base name ("app" gives libapp.so).
inline QString hostLibraryFileName(const QString& base) {
#if defined(Q_OS_WIN)
    return base + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("lib") + base + QStringLiteral(".dylib");
#else
    return QStringLiteral("lib") + base + QStringLiteral(".so");
#endif
}

inline QString ovelkaNativePluginFileName() {
    return hostLibraryFileName(QStringLiteral("ovelka_native"));
}
