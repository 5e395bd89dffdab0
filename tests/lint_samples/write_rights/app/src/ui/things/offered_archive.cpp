// Asks the declared right before it offers the write.
void ThingsCard::build() {
    if (offerAction(_archive, controller(), u"thing/archive"_s))
        _archive->setAction([this] { spawn(ThingsApi(controller()).archive(_id), u"archive"_s); });
}
