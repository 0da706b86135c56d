/*
 * Sends the two one-time notices, each guarded by its own flag.
 */
#include "StartupNotices.h"

void StartupNotices::sendComplete() {
    if (_completed) return;
    // Set before the call, so a listener that sends again is ignored.
    _completed = true;
    _complete.call();
}

void StartupNotices::sendStartTitle() {
    if (_titleStarted) return;
    _titleStarted = true;
    _startTitle.call();
}
