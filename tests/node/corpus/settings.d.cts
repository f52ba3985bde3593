// Declarations of a CommonJS settings module, read as a declaration file by its extension.
declare namespace settings {
    interface Theme {
        readonly accent: string;
        readonly scale: number;
    }
}

export const defaults: settings.Theme;
export let current: settings.Theme;
export function load(path: string): settings.Theme;
export function onChange(listener: (theme: settings.Theme) => void): () => void;
