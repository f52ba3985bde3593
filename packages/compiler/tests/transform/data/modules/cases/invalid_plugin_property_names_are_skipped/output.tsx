<frame BackgroundTransparency={0.3} data-x={3} BorderSizePixel={0} />;
