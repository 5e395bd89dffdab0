// Only reads: no right to ask.
void ThingsList::load() {
    const ThingsApi api(controller());
    spawn(api.things(), u"things"_s);
}
