#pragma once

#include <QUrl>

#include <functional>

class QObject;

// Asks the desktop to open an address in the user's browser. `failed` runs when the address
// could not be handed over: no helper or browser was found, or the desktop's helper (xdg-open)
// ended with a failure within a few seconds. It may run later, from the event loop, so the window
// never waits for the helper; a later report is dropped once `context` (not null) is gone.
void OpenInDefaultBrowser(const QUrl& url, QObject* context, std::function<void()> failed);
