// Sends the write to whoever presses, whatever the user's rights: the check names this file.
void ThingsRow::build() {
    const ThingsApi api(controller());
    _archive->setAction([this, api] { spawn(api.archive(_id), u"archive"_s); });
}
