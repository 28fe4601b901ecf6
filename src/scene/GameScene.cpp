namespace marlo {}
