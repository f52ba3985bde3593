<frame BorderSizePixel={0} BackgroundTransparency={1} />;
