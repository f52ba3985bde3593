<frame>
    <textlabel className="uppercase underline" Text="a<b" />
    <textlabel className="capitalize line-through" Text='say "hi" \ &lt;' />
    <textlabel className="no-underline" Text="x" />
    <textlabel className="uppercase" Text={label} />
    <textlabel className="underline" RichText={true} Text="x" />
</frame>;
