<canvasgroup GroupTransparency={0.5} BorderSizePixel={0} BackgroundTransparency={1}><textlabel Text="x" /></canvasgroup>;
