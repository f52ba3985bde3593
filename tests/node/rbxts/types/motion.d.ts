// The motion driver that a configuration's `plugins.motion` names; the run-time package alone
// uses it, so nothing about it is declared beyond its existence.
declare const driver: unknown;
export default driver;
